#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/held_page.h"

namespace UI {
class UI_Page_My_InfoEdit;
}

namespace GameState {

// Editing my profile, pushed over the main screen. Closing reports whether anything changed, so that the main
// screen refreshes its my-info blocks.
class StateMyInfoEdit : public AbstractGameState {
 public:
  // Back with STOP_TWEENING and FIRST_SIBLING.
  static constexpr int kCloseCmd = STOP_TWEENING | FIRST_SIBLING;

  EGameState GameState() const override { return EGameState::MyInfoEdit; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  // The close button's end: back to the opener with isUpdated.
  void OnClickClose(bool isUpdated);
  UI::UI_Page_My_InfoEdit* uiMyInfoEdit() const { return page_.get(); }

 private:
  HeldPage<UI::UI_Page_My_InfoEdit> page_;
  bool closing_ = false;
};

}  // namespace GameState
