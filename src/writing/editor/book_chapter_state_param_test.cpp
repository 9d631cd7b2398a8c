/*
 * Checks how the chapter flow's record is built from a chapter reply and what its copy carries
 * over. The tests share one reply and one minimal state that stands as the sender. They cover the
 * sender's two traces, a weak reference and a plain id, and the split in DeepCopy between fields
 * kept, fields reset and the one list shared with the original.
 */
#include "writing/editor/book_chapter_state_param.h"

#include <gtest/gtest.h>

namespace {

// The least state that can act as a sender; BookList is the id the param has to pick up from it.
class PickState : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BookList; }
  void Resume() override {}
  platform::Routine OnLoad(IGame&) override { co_return; }
};

// world_key, chapter_no and writer_word are set to something other than their defaults, so that
// the copy test can see them fall back to 0 and empty.
EmptyChapter_Ack ResumedChapter() {
  EmptyChapter_Ack ack;
  ack.world_key = 3;
  ack.chapter_key = 41;
  ack.chapter_no = 7;
  ack.chapter_title = "제목 ✨";
  ack.content = "<p>본문</p>";
  ack.writer_word = "작가의 말";
  ack.finish_yn = 0;
  ack.isRegistered = true;
  return ack;
}

TEST(BookChapterStateParam, FromEmptyChapterTakesTheReplyTheBookAndTheSendersScreen) {
  auto sender = std::make_shared<PickState>();
  auto param = BookChapterStateParam::FromEmptyChapter(ResumedChapter(), 12, "책 이름", sender.get());

  EXPECT_EQ(param->world_key, 3);
  EXPECT_EQ(param->chapter_key, 41);
  EXPECT_EQ(param->chapter_no, 7);
  EXPECT_EQ(param->chapter_title, "제목 ✨");
  EXPECT_EQ(param->content, "<p>본문</p>");
  EXPECT_EQ(param->writer_word, "작가의 말");
  EXPECT_TRUE(param->isRegistered);
  EXPECT_FALSE(param->isPublished);
  EXPECT_EQ(param->finish_yn, 0);
  EXPECT_EQ(param->book_key, 12);
  EXPECT_EQ(param->book_nm, "책 이름");
  EXPECT_TRUE(param->notiSent->empty());
  EXPECT_EQ(param->senderState.lock(), sender);
  EXPECT_EQ(param->senderStateId, EGameState::BookList);
}

TEST(BookChapterStateParam, SendersScreenOutlivesTheSender) {
  auto sender = std::make_shared<PickState>();
  auto param = BookChapterStateParam::FromEmptyChapter(ResumedChapter(), 12, "책", sender.get());
  // This was the only strong reference. That senderState expires shows that the param does not
  // keep the screen alive, while the id, stored as a value, remains.
  sender.reset();

  EXPECT_TRUE(param->senderState.expired());
  EXPECT_EQ(param->senderStateId, EGameState::BookList);

  auto orphan = BookChapterStateParam::FromEmptyChapter(ResumedChapter(), 12, "책", nullptr);
  EXPECT_EQ(orphan->senderStateId, EGameState::None);
}

TEST(BookChapterStateParam, DeepCopyKeepsTheChapterDropsTheRestAndSharesNotiSent) {
  auto sender = std::make_shared<PickState>();
  auto param = BookChapterStateParam::FromEmptyChapter(ResumedChapter(), 12, "책", sender.get());
  // The factory leaves isPublished false, so it is set by hand here to show that the copy takes it
  // from the original and not from a default.
  param->cmd = GameState::AbstractGameState::IGNORE_PAUSE;
  param->isPublished = true;
  param->stateFrom = EGameState::BookList;

  struct Case {
    int cmd;
    int expected;
  } cases[] = {{-1, GameState::AbstractGameState::IGNORE_PAUSE}, {GameState::AbstractGameState::LAST_SIBLING, 8}};
  // A cmd of -1 keeps the original's IGNORE_PAUSE, any other replaces it. The literal 8 also pins
  // the number behind LAST_SIBLING.
  for (const Case& c : cases) {
    auto copy = std::dynamic_pointer_cast<BookChapterStateParam>(param->DeepCopy(c.cmd));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->cmd, c.expected) << c.cmd;
    EXPECT_EQ(copy->senderState.lock(), sender);
    EXPECT_EQ(copy->senderStateId, EGameState::BookList);
    EXPECT_EQ(copy->stateFrom, EGameState::BookList);
    EXPECT_EQ(copy->book_key, 12);
    EXPECT_EQ(copy->chapter_key, 41);
    EXPECT_EQ(copy->book_nm, "책");
    EXPECT_EQ(copy->chapter_title, "제목 ✨");
    EXPECT_EQ(copy->content, "<p>본문</p>");
    EXPECT_TRUE(copy->isRegistered);
    EXPECT_TRUE(copy->isPublished);
    EXPECT_EQ(copy->finish_yn, 0);
    // From here on the copy differs from its source, which holds 3, 7 and a writer's word.
    EXPECT_EQ(copy->world_key, 0);
    EXPECT_EQ(copy->chapter_no, 0);
    EXPECT_TRUE(copy->writer_word.empty());
    // One list: a key the copy's stage adds is seen through the original.
    copy->notiSent->push_back(9);
    EXPECT_EQ(param->notiSent->back(), 9);
  }
  // The cmd given to DeepCopy goes to the copy alone.
  EXPECT_EQ(param->cmd, GameState::AbstractGameState::IGNORE_PAUSE);
}

}  // namespace
