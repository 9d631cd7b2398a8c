/*
 * Pins the ways out of the chapter flow as a table of stage, sender and expected way. It calls
 * only WayFor, so it needs neither a state stack nor a world.
 */
#include "writing/editor/chapter_flow_leave.h"

#include <gtest/gtest.h>

namespace {

using GameState::ChapterFlowLeave;
using Way = ChapterFlowLeave::eWay;

// The rows also guard the order of the checks in WayFor. BookList as sender gives ToBookList for
// the situation, edit and publish stages but OneState for world-building, and NewBookNotice
// overrides that OneState. ChapterViewer changes the way for the edit stage alone.
TEST(ChapterFlowLeave, WayGoesByTheStageAndTheFlowsSender) {
  struct Case {
    EGameState stage;
    EGameState sender;
    Way way;
  } cases[] = {
      // The world-building stage leaves one state at a time, save for a flow the novel creation's notice opened.
      {EGameState::BookChapterWorldBuilding, EGameState::BookList, Way::OneState},
      {EGameState::BookChapterWorldBuilding, EGameState::Main, Way::OneState},
      {EGameState::BookChapterWorldBuilding, EGameState::ChapterViewer, Way::OneState},
      {EGameState::BookChapterWorldBuilding, EGameState::NewBookNotice, Way::ToWorkroomWorldBuilding},
      {EGameState::BookChapterSituation, EGameState::BookList, Way::ToBookList},
      {EGameState::BookChapterSituation, EGameState::NewBookNotice, Way::ToWorkroomWorldBuilding},
      {EGameState::BookChapterSituation, EGameState::Main, Way::OneState},
      {EGameState::BookChapterSituation, EGameState::NovelEdit, Way::OneState},
      {EGameState::BookChapterSituation, EGameState::ChapterViewer, Way::OneState},
      {EGameState::BookChapterSituation, EGameState::None, Way::OneState},
      {EGameState::BookChapterEdit, EGameState::BookList, Way::ToBookList},
      {EGameState::BookChapterEdit, EGameState::ChapterViewer, Way::ToChapterViewer},
      {EGameState::BookChapterEdit, EGameState::NewBookNotice, Way::OneState},
      {EGameState::BookChapterEdit, EGameState::Main, Way::OneState},
      {EGameState::BookChapterPublish, EGameState::BookList, Way::ToBookList},
      {EGameState::BookChapterPublish, EGameState::ChapterViewer, Way::OneState},
      {EGameState::BookChapterPublish, EGameState::NewBookNotice, Way::OneState},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the two enum numbers tell which row
  // failed.
  for (const Case& c : cases)
    EXPECT_EQ(ChapterFlowLeave::WayFor(c.stage, c.sender), c.way)
        << static_cast<int>(c.stage) << " from " << static_cast<int>(c.sender);
}

}  // namespace
