#pragma once

#include <memory>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "writing/editor/book_chapter_state_param.h"

namespace UI {
class UI_Page_ChapterWriting_Situation;
}

namespace GameState {

// The story stage of a chapter, between the world-building stage and the editor: the writer says where the chapter
// stands in the plot and at which chapter the book is planned to end. Opened with the flow's BookChapterStateParam;
// a resumed chapter pushes it without a page, and it builds one behind the editor's when the writer steps back.
class StateBookChapterSituation : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::BookChapterSituation; }
  platform::Routine OnLoad(IGame& game) override;
  void OnChangedState() override;
  void ActiveEvt() override;
  void Back() override;
  void Resume() override {}
  platform::Routine OnResume() override;

  // Reads the chapter's saved stage and planned last chapter into the page.
  platform::Routine JobCheckNetwork();
  // Next: saves the chosen stage and the planned last chapter, then pushes the editor.
  platform::Routine JobNetwork();
  // The page's slide back out, once the state below has come back.
  platform::Routine OnEndLoad();

  UI::UI_Page_ChapterWriting_Situation* uiSituation() const;
  const std::shared_ptr<BookChapterStateParam>& Param() const { return bcsParam; }

 private:
  void OnClickNext();
  // Shows the error popup with the refusal's message and code.
  void ShowRefusal(const std::string& message, int code);

  std::shared_ptr<BookChapterStateParam> bcsParam;
  bool isEvtActive = false;
  UI::TapLatch nextLatch_;
};

}  // namespace GameState
