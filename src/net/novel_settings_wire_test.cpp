// The replies the novel wizard and the novel settings screen read, as the client's messages read them from the
// loopback backend, signed in as the sample Normal writer: each change read back the way the screen reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/stores/account_store.h"
#include "net/account_requests.h"
#include "net/book_requests.h"
#include "net/messages/account_messages.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/default_ack.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/reading_messages.h"
#include "net/messages/studio_messages.h"
#include "net/messages/world_list_messages.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "net/shop_requests.h"
#include "testing/test_screens.h"
#include "testing/wire_check.h"

namespace {

// Gives the tests a signed-in client and short readers for what they check. Each helper sends a
// request through the client's own request functions, and Await hands back the reply as a value.
class NovelSettingsWireTest : public testhost::WireTest {
 protected:
  NovelSettingsWireTest() : WireTest(testhost::WithRealBackend(testhost::WithTestScreens())) {}

  // Returns void because a failing ASSERT_ returns from the function it stands in, which does not
  // compile where a value is expected. The result and the token are checked before the token is
  // used to sign in.
  void SignInAsSampleWriter() {
    const Login_Ack login = Await<Login_Ack>(
        [&](auto d, auto f) { AccountRequests::ReqLogin(backend::AccountStore::kSampleWriterNickname, d, f); });
    ASSERT_EQ(login.result.err, 0);
    ASSERT_FALSE(login.access_token.empty());
    SignInAs(login.access_token);
  }
  MyBookPaidStatusStructure PaidStatus(int book) {
    const MyBookPaidStatus_Ack ack =
        Await<MyBookPaidStatus_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyBookPaidStatus_V1(book, d, f); });
    // EXPECT_ and not ASSERT_, since this helper returns a value. The book number is added to the
    // message to show which call failed.
    EXPECT_EQ(ack.result.err, 0) << book;
    return ack.book;
  }
  std::vector<ChapterStructure> Chapters(int book) {
    const ChapterList_Ack ack =
        Await<ChapterList_Ack>([&](auto d, auto f) { ReadingRequests::ReqChapterList(book, d, f); });
    EXPECT_EQ(ack.result.err, 0) << book;
    return ack.chapter;
  }
  // Returns the whole reply because the settings test needs two parts of it, book and tag.
  BookPage_Ack Page(int book) {
    return Await<BookPage_Ack>([&](auto d, auto f) { ReadingRequests::ReqBookPage(book, d, f); });
  }
};

TEST_F(NovelSettingsWireTest, ThePaidStatusBlockReadsEachSampleAndARequestShowsAtOnce) {
  SignInAsSampleWriter();
  struct Case {
    int book;
    int status;
    int weekchk;
    int paidChapter;
    // Whether status_dt is expected to hold a text.
    bool dated;
  };
  // Books 3003 and 3007 share status 0 but differ in paid chapter, 10 against 3; 3010 and 3011
  // share status 3 and differ only in weekchk.
  const Case cases[] = {
      {3003, 0, 0, 10, false}, {3007, 0, 0, 3, false}, {3008, 1, 0, 3, true},
      {3009, 2, 0, 3, true},   {3010, 3, 0, 3, true},  {3011, 3, 1, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book);
    const MyBookPaidStatusStructure paid = PaidStatus(c.book);
    EXPECT_EQ(paid.book_status, c.status);
    EXPECT_EQ(paid.weekchk, c.weekchk);
    EXPECT_EQ(paid.paid_chapter, c.paidChapter);
    EXPECT_EQ(!paid.status_dt.empty(), c.dated);
    // A reason is expected with status 3 alone. For 3010, c.status != 3 is false, so status_reason
    // must not be empty; for 3008 it is true, so it must be.
    EXPECT_EQ(paid.status_reason.empty(), c.status != 3);
  }
  // Has to follow the loop, which expects 3007 still at status 0. The request moves it to 1.
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyBookPaid(3007, d, f); }).result.err, 0);
  EXPECT_EQ(PaidStatus(3007).book_status, 1);
  // A second request for the same book must be refused, and the read after it shows that the
  // refusal left the status at 1.
  EXPECT_NE(Await<Default_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyBookPaid(3007, d, f); }).result.err, 0);
  EXPECT_EQ(PaidStatus(3007).book_status, 1);
}

TEST_F(NovelSettingsWireTest, TheChapterInWritingIsListedUntilItsDraftIsDeleted) {
  SignInAsSampleWriter();
  constexpr int kBookInWriting = 3004;
  const std::vector<ChapterStructure> before = Chapters(kBookInWriting);
  // Stops the test here if the count is off, because before[0] is indexed below.
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].finish_yn, 0);
  EXPECT_FALSE(before[0].chapter_title.empty());
  // Deletes by the key the list returned. That chapter was the only one, so the next read must be
  // empty.
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) {
              BookRequests::ReqDeleteTemporaryChapter(kBookInWriting, before[0].chapter_key, d, f);
            }).result.err,
            0);
  EXPECT_TRUE(Chapters(kBookInWriting).empty());
}

TEST_F(NovelSettingsWireTest, TheSettingsBlockReadsTheIntroductionCoverAndGenresItSaved) {
  SignInAsSampleWriter();
  constexpr int kBook = 3005;
  const GenreList_Ack genres = Await<GenreList_Ack>([&](auto d, auto f) { BookRequests::ReqGenreList(d, f); });
  // Index 8, the last of the nine, is used below, so a shorter list must end the test here.
  ASSERT_EQ(genres.genrelist.size(), 9u);
  const IllustList_Ack illusts =
      Await<IllustList_Ack>([&](auto d, auto f) { ReadingRequests::ReqIllustList(1, 0, d, f); });
  ASSERT_FALSE(illusts.illustlist.empty());
  const std::string offered = illusts.illustlist[0].img_url;
  // A search backwards from position 0 can match only at the start, so 0 means the path begins
  // with "illust/"; otherwise the result is npos.
  EXPECT_EQ(offered.rfind("illust/", 0), 0u);

  // Korean text and an emoji show that multi-byte UTF-8 survives both the form that is sent and
  // the JSON that is read back.
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) {
              BookRequests::ReqBookIntroEdit(kBook, "기사단의 마지막 임무 ⚔️", d, f);
            }).result.err,
            0);
  EXPECT_EQ(
      Await<Default_Ack>([&](auto d, auto f) { BookRequests::ReqBookImageEdit(kBook, offered, d, f); }).result.err, 0);
  // Builds an array of one object by hand: key 7 and name X would give
  // [{"tag_genre_key":7,"genre_nm":"X"}]. Nothing is escaped, so the name must not contain a quote
  // or a backslash.
  const std::string tag = R"([{"tag_genre_key":)" + std::to_string(genres.genrelist[8].tag_genre_key) +
                          R"(,"genre_nm":")" + genres.genrelist[8].genre_nm + R"("}])";
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) { BookRequests::ReqBookTagEdit(kBook, tag, d, f); }).result.err, 0);

  const BookPage_Ack page = Page(kBook);
  EXPECT_EQ(page.book.book_summary, "기사단의 마지막 임무 ⚔️");
  EXPECT_EQ(page.book.illust_img_url, offered);
  // Genres are sent as objects but read back as bare names. Comparing the whole vector also proves
  // that no other genre is left on the book.
  EXPECT_EQ(page.tag, std::vector<std::string>{genres.genrelist[8].genre_nm});
}

TEST_F(NovelSettingsWireTest, TheWorldStepReadsMoreThanOnePageOfWorlds) {
  SignInAsSampleWriter();
  // Varies the page alone and keeps the size at 20, so both calls cut the same list in the same
  // places.
  auto worlds = [&](int page) {
    return Await<WorldViewList_Ack>([&](auto d, auto f) { ShopRequests::ReqWorldViewList(5, false, page, 20, d, f); });
  };
  const WorldViewList_Ack first = worlds(1);
  ASSERT_EQ(first.result.err, 0);
  // A full first page is what makes the second call meaningful; it also guards the access to
  // data[0].
  ASSERT_EQ(first.worldlist.data.size(), 20u);
  EXPECT_EQ(first.worldlist.data[0].world_key, 301);
  for (const auto& w : first.worldlist.data) EXPECT_FALSE(w.title.empty()) << w.world_key;
  EXPECT_FALSE(worlds(2).worldlist.data.empty());
}

}  // namespace
