#include "backend/stores/comment_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace backend {
namespace {

using Board = CommentBoard<std::string>;
using Pin = CommentStore::PinResult;

constexpr int kWriter = 7;
constexpr int kReader = 8;
constexpr int kPage = 100;       // a content with four comments, two of them pinned
constexpr int kOtherPage = 200;  // a content with one comment

Board::Entry Entry(int key, int parent, bool isReply, int place = CommentStore::kNotPinned) {
  return {.key = key,
          .parent = parent,
          .isReply = isReply,
          .writerKey = kWriter,
          .place = place,
          .record = "entry " + std::to_string(key)};
}

class CommentBoardTest : public ::testing::Test {
 protected:
  CommentBoardTest() {
    board_.Add(Entry(1, kPage, false, 1));
    board_.Add(Entry(2, kPage, false, 2));
    board_.Add(Entry(3, kPage, false));
    board_.Add(Entry(4, kPage, false));
    board_.Add(Entry(5, kOtherPage, false));
    board_.Add(Entry(11, 1, true));
    board_.Add(Entry(12, 1, true));
  }

  std::vector<int> Keys(const std::vector<Board::Entry*>& entries) {
    std::vector<int> keys;
    for (const Board::Entry* e : entries) keys.push_back(e->key);
    return keys;
  }

  Board board_;
};

TEST_F(CommentBoardTest, CommentsAndRepliesListOldestFirstUnderWhatTheyAnswer) {
  EXPECT_EQ(Keys(board_.CommentsOf(kPage)), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(board_.CommentCount(kOtherPage), 1);
  EXPECT_EQ(Keys(board_.RepliesOf(*board_.Find(1, false))), (std::vector<int>{11, 12}));
  // A comment key is no reply key, and a reply answers one comment only.
  EXPECT_EQ(board_.Find(11, false), nullptr);
  EXPECT_EQ(board_.Find(1, true), nullptr);
  EXPECT_NE(board_.ReplyOf(1, 12), nullptr);
  EXPECT_EQ(board_.ReplyOf(2, 12), nullptr);
  // A reply to no comment here is not kept.
  EXPECT_EQ(board_.Add(Entry(13, 999, true)), nullptr);
  EXPECT_EQ(board_.Find(13, true), nullptr);
}

TEST_F(CommentBoardTest, ALikeTogglesPerReaderOnTopOfTheLikesAnEntryCameWith) {
  Board::Entry seeded = Entry(6, kOtherPage, false);
  seeded.baseLikes = 5;
  board_.Add(std::move(seeded));
  EXPECT_EQ(board_.ToggleLike(6, false, kReader)->likes, 6);
  EXPECT_TRUE(board_.Find(6, false)->LikedBy(kReader));
  const auto back = board_.ToggleLike(6, false, kReader);
  EXPECT_FALSE(back->liked);
  EXPECT_EQ(back->likes, 5);
  EXPECT_TRUE(board_.ToggleLike(11, true, kReader)->liked);
  EXPECT_FALSE(board_.ToggleLike(11, false, kReader).has_value());
  EXPECT_FALSE(board_.ToggleLike(99, false, kReader).has_value());
}

TEST_F(CommentBoardTest, OnlyTheWriterRemovesAndACommentTakesItsRepliesAlong) {
  EXPECT_EQ(board_.Remove(1, false, kReader), Board::Removal::NotWriter);
  EXPECT_EQ(board_.Remove(99, false, kWriter), Board::Removal::NotFound);
  EXPECT_EQ(board_.Remove(12, true, kWriter), Board::Removal::Removed);
  EXPECT_EQ(Keys(board_.RepliesOf(*board_.Find(1, false))), (std::vector<int>{11}));
  EXPECT_EQ(board_.Remove(1, false, kWriter), Board::Removal::Removed);
  EXPECT_EQ(board_.Find(11, true), nullptr);
  EXPECT_EQ(Keys(board_.CommentsOf(kPage)), (std::vector<int>{2, 3, 4}));
  board_.RemoveContent(kPage);
  EXPECT_EQ(board_.CommentCount(kPage), 0);
  EXPECT_EQ(board_.Find(2, false), nullptr);
  EXPECT_EQ(board_.CommentCount(kOtherPage), 1);
}

TEST_F(CommentBoardTest, PinChangesApplyAllOrNoneAndAtMostThreePerContent) {
  const auto anyone = [](int) { return true; };
  struct Case {
    const char* name;
    CommentStore::PinChanges changes;
    Pin result;
  };
  const Case refused[] = {
      {"a fourth pin on the page", {{3, 3}, {4, 3}}, Pin::TooMany},
      {"a reply", {{3, 3}, {11, 1}}, Pin::Unknown},
      {"no such comment", {{3, 3}, {99, 1}}, Pin::Unknown},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(board_.Pin(c.changes, anyone), c.result);
    EXPECT_EQ(board_.Find(3, false)->place, CommentStore::kNotPinned);
  }
  // Three on each content: the other page's pin does not count against this one.
  EXPECT_EQ(board_.Pin({{3, 3}, {5, 1}}, anyone), Pin::Pinned);
  EXPECT_EQ(board_.Find(3, false)->place, 3);
  // A release makes room within the same change.
  EXPECT_EQ(board_.Pin({{1, CommentStore::kNotPinned}, {4, 1}}, anyone), Pin::Pinned);
  EXPECT_EQ(board_.Find(1, false)->place, CommentStore::kNotPinned);
  EXPECT_EQ(board_.Find(4, false)->place, 1);
  // Who may pin is asked per content.
  EXPECT_EQ(board_.Pin({{4, 2}, {5, 2}}, [](int content) { return content == kPage; }), Pin::NotOwner);
  EXPECT_EQ(board_.Find(4, false)->place, 1);
}

}  // namespace
}  // namespace backend
