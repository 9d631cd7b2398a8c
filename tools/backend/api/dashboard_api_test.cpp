// The dashboard routes over HTTP: the sample writer's book with its messages and rated chapters, a reader's message
// and rating read back by the writer, a blocked sender's messages dropped, the stage reads of the writer's chapters,
// and other users kept out of the writer's figures.
#include "backend/api/dashboard_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/api/book_http_fixture.h"
#include "backend/api/dashboard_samples.h"

namespace backend {
namespace {

constexpr const char* kSampleBook = "겨울 숲의 노래";

class DashboardApiTest : public SampleWriterStudioTest {
 protected:
  // The base set-up has to run first, as the requests below need its backend. A second user then
  // signs in as the reader, so the tests can act from both sides.
  void SetUp() override {
    SampleWriterStudioTest::SetUp();
    Answer login =
        Post("/api/login2", {{"snstype", "1"}, {"snsid", "kakao-5817230"}, {"ctype", "0"}, {"snsauth", kVerifyKey}},
             std::nullopt);
    ASSERT_EQ(Err(login), result::kOk);
    reader_ = login.json.value("access_token", "");
    book_ = BookNamed(kSampleBook);
  }
  // Reads the messages as the writer. The defaults ask for a page of 30, so a test that needs
  // everything after adding messages has to pass a larger size.
  nlohmann::json Messages(const std::string& page = "1", const std::string& paginate = "30") {
    Answer a =
        Post("/api/studio/whisper/booklist", {{"book_key", book_}, {"page", page}, {"paginate", paginate}}, writer_);
    EXPECT_EQ(Err(a), result::kOk);
    return a.json["whisper"]["data"];
  }
  nlohmann::json Ratings(const std::string& page = "1") {
    Answer a =
        Post("/api/studio/bookchapterratedlist", {{"book_key", book_}, {"page", page}, {"paginate", "30"}}, writer_);
    EXPECT_EQ(Err(a), result::kOk);
    return a.json["chapter_rated"]["data"];
  }
  // The key of the sample book's chapter n (from 1), as its reader's list gives it.
  std::string ChapterKey(int n) {
    // The list is indexed from 0 while chapters are numbered from 1, hence n - 1.
    Answer a = Post("/api/bookchapterlist", {{"book_key", book_}}, writer_);
    return std::to_string(a.json["chapter"][n - 1].value("chapter_key", 0));
  }

  std::string reader_;
  std::string book_;
};

TEST_F(DashboardApiTest, TheSampleBookHasThirtyMessagesAndThirtyOneRatedChapters) {
  const nlohmann::json first = Messages();
  ASSERT_EQ(first.size(), static_cast<size_t>(dashboard_samples::kMessages));
  // All 30 messages fit on the first page, so the second has to be empty without being an error.
  EXPECT_TRUE(Messages("2").empty());
  // Newest first.
  EXPECT_GE(first[0].value("create_dt", ""), first[1].value("create_dt", ""));
  // 31 rated chapters at 30 a page leave one for the second page.
  const nlohmann::json page1 = Ratings();
  const nlohmann::json page2 = Ratings("2");
  ASSERT_EQ(page1.size(), 30u);
  ASSERT_EQ(page2.size(), 1u);
  EXPECT_EQ(page1[0].value("avg_rated", ""), "4.25");
  EXPECT_EQ(page1[0].value("user_count", 0), 4);
  // 851 stars from 200 readers make 4.255, which shows that the third decimal is kept, while 4.25
  // above shows that a trailing zero is dropped.
  EXPECT_EQ(page1[1].value("avg_rated", ""), "4.255");
  EXPECT_EQ(page1[1].value("user_count", 0), 200);
  EXPECT_EQ(page1[0].value("chapter_title", ""), "1화. 숲의 입구");
}

TEST_F(DashboardApiTest, AReadersMessageComesFirstAndABlockDropsItsSender) {
  const std::string chapter = ChapterKey(3);
  ASSERT_EQ(Err(Post("/api/studio/whisper/send", {{"chapter_key", chapter}, {"content", "응원해요 💜"}}, reader_)),
            result::kOk);
  ASSERT_EQ(Err(Post("/api/studio/whisper/send", {{"chapter_key", chapter}, {"content", "또 올게요"}}, reader_)),
            result::kOk);
  // A small page is enough here: the two new messages have to be the first two, the later one on
  // top.
  nlohmann::json shown = Messages("1", "5");
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0].value("content", ""), "또 올게요");
  EXPECT_EQ(shown[1].value("content", ""), "응원해요 💜");
  EXPECT_EQ(shown[0].value("chapter_no", 0), 3);
  const nlohmann::json all = Messages("1", "100");
  const int sender = shown[1].value("send_user_key", 0);
  size_t fromOthers = 0;
  // Counts the messages of everyone else before the block. Comparing with this count, and not with
  // the total less two, also holds if the reader had sent earlier messages.
  for (const nlohmann::json& m : all) fromOthers += m.value("send_user_key", 0) != sender;
  // The block names only the older of the two messages, yet both must disappear, because it works
  // on the sender.
  const int whisper = shown[1].value("whisper_key", 0);
  ASSERT_EQ(Err(Post("/api/studio/whisper/userblock",
                     {{"whisper_key", std::to_string(whisper)},
                      {"c_report_type", "8"},
                      {"c_report_key", "1"},
                      {"content", "불쾌한 내용이 있어요"}},
                     writer_)),
            result::kOk);
  shown = Messages("1", "100");
  EXPECT_EQ(shown.size(), fromOthers);
  for (const nlohmann::json& m : shown) EXPECT_NE(m.value("send_user_key", 0), sender);
  // Only the writer blocks.
  EXPECT_EQ(Err(Post("/api/studio/whisper/userblock",
                     {{"whisper_key", std::to_string(shown[0].value("whisper_key", 0))},
                      {"c_report_type", "8"},
                      {"c_report_key", "1"},
                      {"content", "불쾌한 내용이 있어요"}},
                     reader_)),
            result::book::kNoWhisper);
}

TEST_F(DashboardApiTest, AReadersRatingFeedsTheBooksAverageAndItsChapterRow) {
  // Asks the route afresh at each call, so the figures before and after the rating can be
  // compared.
  const auto average = [&] {
    return Post("/api/studio/bookchapterrated", {{"book_key", book_}}, writer_).json["chapter_rated"];
  };
  const int before = average().value("user_count", 0);
  ASSERT_EQ(Err(Post("/api/studio/chapterratedadd", {{"chapter_key", ChapterKey(1)}, {"rated", "1"}}, reader_)),
            result::kOk);
  // Compared with the count before, so the check does not depend on how many ratings the samples
  // hold.
  EXPECT_EQ(average().value("user_count", 0), before + 1);
  EXPECT_EQ(average().value("chapter_title", ""), kSampleBook);
  // 5 + 4 + 4 + 4 + 1 over five readers.
  EXPECT_EQ(Ratings()[0].value("avg_rated", ""), "3.6");
  EXPECT_EQ(Ratings()[0].value("user_count", 0), 5);
}

TEST_F(DashboardApiTest, TheStageStatisticCountsTheReadsOfTheWritersChaptersByStage) {
  Answer a = Post("/api/studio/dashboard/bookstatistics", {{"book_key", book_}, {"sts_type", "4"}}, writer_);
  ASSERT_EQ(Err(a), result::kOk);
  const nlohmann::json& sts = a.json["sts"];
  // A stage without reads would be left out, so five rows mean that each stage from 0 to 4 has
  // some.
  ASSERT_EQ(sts.size(), 5u);
  int total = 0;
  for (const nlohmann::json& s : sts) total += s.value("read_cnt", 0);
  int expected = 0;
  // The reads run from 117 for the first chapter down to 27 for the 31st, 2232 in all. None
  // reaches zero, so no chapter drops out of the statistic.
  for (int n = 1; n <= dashboard_samples::kRatedChapters; ++n) expected += 120 - n * 3;
  EXPECT_EQ(total, expected);
  Answer all = Post("/api/studio/dashboard/allstatistics", {{"sts_type", "4"}}, writer_);
  EXPECT_EQ(Err(all), result::kOk);
  // Only the number of stages is checked, since the reads of the writer's other books may add to
  // the sums.
  EXPECT_EQ(all.json["sts"].size(), 5u);
}

TEST_F(DashboardApiTest, AnotherUserGetsNoneOfTheWritersFigures) {
  // The fields are valid ones, so a refusal can come only from the ownership test and not from
  // kBadField.
  const FormFields paged{{"book_key", book_}, {"page", "1"}, {"paginate", "30"}};
  struct Case {
    const char* path;
    FormFields fields;
  };
  const Case cases[] = {
      {"/api/studio/whisper/booklist", paged},
      {"/api/studio/bookchapterratedlist", paged},
      {"/api/studio/bookchapterrated", {{"book_key", book_}}},
      {"/api/studio/dashboard/bookstatistics", {{"book_key", book_}, {"sts_type", "4"}}},
      {"/api/studio/dashboard/bookcharacterlike5", {{"book_key", book_}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Another user's book is answered just like a book that doesn't exist.
    EXPECT_EQ(Err(Post(c.path, c.fields, reader_)), result::book::kNoBook);
  }
}

TEST_F(DashboardApiTest, AMessageThatIsEmptyTooLongOrNotUtf8IsRefused) {
  const std::string chapter = ChapterKey(1);
  // One byte over the limit tests the boundary, and the bytes ff and fe can't occur anywhere in
  // valid UTF-8. The chapter is a real one, so the content alone causes the refusal.
  for (const std::string& content :
       {std::string(), std::string(DashboardApi::kMaxWhisperBytes + 1, 'a'), std::string("\xff\xfe")}) {
    EXPECT_EQ(Err(Post("/api/studio/whisper/send", {{"chapter_key", chapter}, {"content", content}}, reader_)),
              result::kBadField);
  }
  EXPECT_EQ(Messages().size(), 30u);
}

}  // namespace
}  // namespace backend
