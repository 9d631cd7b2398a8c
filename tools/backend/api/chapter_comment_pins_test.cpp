// The sample talk on the writer's published chapter, and the chapter board's pins: the chapter's writer only, at most
// three on one chapter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/api/book_http_fixture.h"
#include "backend/api/chapter_comment_samples.h"

namespace backend {
namespace {

using nlohmann::json;

constexpr int kTooManyPinned = 56;
constexpr int kNotContentOwner = 57;
const std::string kChapter = std::to_string(chapter_comments::kChapterKey);

class ChapterCommentPinsTest : public SampleWriterStudioTest {
 protected:
  // Reads one page of 20 without a token, as a signed-out visitor, and returns just the array of
  // comments.
  json Page(const std::string& chapter, int page, const std::string& sort = "0") {
    return Post("/api/book/comment/listnauth",
                {{"chapter_key", chapter},
                 {"sort_type", sort},
                 {"page", std::to_string(page)},
                 {"paginate", "20"},
                 {"comment_key", "0"}},
                std::nullopt)
        .json["comment"]["data"];
  }
  // Sends all changes as one request, the list itself being JSON text inside a form field. A sort
  // of 99 releases a pin and a lower one sets it. The field name `fixudpate` is spelled as the
  // route reads it.
  int Pin(const std::vector<std::pair<int, int>>& changes, const std::string& token) {
    json list = json::array();
    for (auto [key, sort] : changes) list.push_back({{"key", key}, {"sort", sort}});
    return Err(Post("/api/common/fixsort", {{"key_type", "3"}, {"fixudpate", list.dump()}}, token));
  }
  // Gives the pinned keys in listed order. Page 1 is enough because pins come before other
  // comments and a chapter keeps at most three. A comment without `fix_sort` counts as unpinned.
  std::vector<int> PinnedKeys(const std::string& chapter) {
    std::vector<int> keys;
    for (const json& c : Page(chapter, 1))
      if (c.value("fix_sort", 99) < 99) keys.push_back(c.value("comment_key", 0));
    return keys;
  }
  // Posts a comment and returns its key, or 0 when the reply carries none, which callers must
  // check before using it.
  int Comment(const std::string& chapter, const std::string& text, const std::string& token) {
    Answer a = Post("/api/book/comment/store", {{"chapter_key", chapter}, {"content", text}}, token);
    EXPECT_EQ(Err(a), result::kOk);
    return a.json.value("comment_key", 0);
  }
  // Seeds a fresh account and returns the token that signs its requests.
  std::string Reader(const std::string& nickname) {
    Account account;
    account.nickname = nickname;
    return backend_->SeedAccount(account);
  }
};

// With 45 comments at 20 a page, the pages hold 20, 20 and 5, and the fourth is empty.
TEST_F(ChapterCommentPinsTest, TheSampleTalkPagesThroughFortyFiveCommentsWithTheWritersPinsFirst) {
  const json first = Page(kChapter, 1);
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(Page(kChapter, 2).size(), 20u);
  EXPECT_EQ(Page(kChapter, 3).size(), 5u);
  EXPECT_TRUE(Page(kChapter, 4).empty());
  // Pins carry their places 1 to 3 in order, and the first comment after them falls back to 99.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(first[i].value("fix_sort", 0), i + 1) << first.dump();
  EXPECT_EQ(first[3].value("fix_sort", 0), 99);
  // The first pin is the writer's own thanks.
  const json owner =
      Post("/api/book/comment/listnauth",
           {{"chapter_key", kChapter}, {"sort_type", "0"}, {"page", "1"}, {"paginate", "20"}, {"comment_key", "0"}},
           std::nullopt)
          .json["nick_nm"];
  // The two defaults differ, so a name missing from both sides fails instead of comparing equal.
  EXPECT_EQ(first[0].value("nick_nm", ""), owner.value("nick_nm", "?"));

  bool highlighted = false;
  // The highlighted comment is looked for on all three pages, so the check doesn't depend on where
  // the sort order puts it.
  for (int page = 1; page <= 3; ++page)
    for (const json& c : Page(kChapter, page))
      if (c.value("comment_key", 0) == chapter_comments::kHighlightedComment)
        highlighted = c.value("colour", "") == chapter_comments::kHighlightColour && !c.value("end_dt", "").empty();
  EXPECT_TRUE(highlighted);

  const json replies = Post("/api/book/comment2/listnauth",
                            {{"comment_key", std::to_string(chapter_comments::kMentionedComment)},
                             {"sort_type", "0"},
                             {"page", "1"},
                             {"paginate", "20"}},
                            std::nullopt)
                           .json["comment"]["data"];
  ASSERT_EQ(replies.size(), 4u);
  // A parent of 0 marks a reply to the comment itself. The default of -1 makes a missing field
  // fail here.
  EXPECT_EQ(replies[0].value("p_comment2_key", -1), 0);
  EXPECT_EQ(replies[1].value("p_comment2_key", 0), replies[0].value("comment2_key", -1));
  EXPECT_EQ(replies[1].value("mention_nick_nm", ""), replies[0].value("nick_nm", "?"));
  // rfind with position 0 tests for a prefix: the mention has to open the text.
  EXPECT_EQ(replies[1].value("content", "").rfind("<color=#432df1>@", 0), 0u);
}

TEST_F(ChapterCommentPinsTest, OnlyTheChaptersWriterPinsAndAChapterKeepsThreeTable) {
  const int k = chapter_comments::kFirstCommentKey;
  // Listed by place, not by key: the samples give place 1 to index 9, place 2 to index 1 and place
  // 3 to index 20.
  const std::vector<int> samplePins = {k + 9, k + 1, k + 20};
  const std::string reader = Reader("고정해보는독자");
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> changes;
    bool byWriter;
    int err;
    std::vector<int> pinnedAfter;
  };
  // The cases run in order against one backend and build on each other, so they can't be
  // reordered. The third swaps k + 20 for k + 30, and the fourth starts from that result and
  // releases k + 1, leaving two pins.
  const Case cases[] = {
      {"a fourth pin is refused and nothing moves", {{k + 30, 1}}, true, kTooManyPinned, samplePins},
      {"another reader's pin is refused", {{k + 9, 99}}, false, kNotContentOwner, samplePins},
      {"a release and a pin together fit", {{k + 30, 1}, {k + 20, 99}}, true, result::kOk, {k + 30, k + 9, k + 1}},
      {"a release alone", {{k + 1, 99}}, true, result::kOk, {k + 30, k + 9}},
      {"a comment on a chapter of another writer is refused", {{7002, 1}}, true, kNotContentOwner, {k + 30, k + 9}},
  };
  // The pins of the sample chapter are read back after refusals too, which shows that a refused
  // request changed nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Pin(c.changes, c.byWriter ? writer_ : reader), c.err);
    EXPECT_EQ(PinnedKeys(kChapter), c.pinnedAfter);
  }
}

TEST_F(ChapterCommentPinsTest, ThreePinsOnOneChapterLeaveRoomOnAnother) {
  // The first chapter of another published book of the writer's.
  const std::string other = std::to_string(chapter_comments::kChapterKey + 4);
  // The sample chapter already holds three pins, so this is the writer's fourth overall. It is
  // accepted because the limit counts per chapter.
  const int own = Comment(other, "다른 회차의 공지입니다.", writer_);
  ASSERT_NE(own, 0);
  EXPECT_EQ(Pin({{own, 1}}, writer_), result::kOk);
  EXPECT_EQ(PinnedKeys(other), std::vector<int>{own});
  EXPECT_EQ(PinnedKeys(kChapter).size(), 3u);
}

TEST_F(ChapterCommentPinsTest, ANewCommentOnTheSampleTalkComesFirstAfterThePinsWhenNewestIsAsked) {
  const int key = Comment(kChapter, "방금 남긴 댓글", Reader("새독자"));
  ASSERT_GT(key, 0);
  const json first = Page(kChapter, 1);
  ASSERT_GT(first.size(), 3u);
  // Indexes 0 to 2 are the pins, so index 3 is the first place that a new unpinned comment can
  // take.
  EXPECT_EQ(first[3].value("comment_key", 0), key);
  EXPECT_EQ(first[3].value("content", ""), "방금 남긴 댓글");
}

}  // namespace
}  // namespace backend
