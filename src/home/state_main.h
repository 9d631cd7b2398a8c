#pragma once

#include "app/states/abstract_game_state.h"
#include "app/states/state_messages.h"

namespace UI {
class UI_Page_Main;
}

namespace GameState {

// The hub screen. Start-up changes to it; every other screen is pushed over it or returns to it. When it becomes
// current it runs a deep-link action waiting from start-up, or else the screen a notification reserved.
class StateMain : public AbstractGameState {
 public:
  // Returning to main: STOP_TWEENING and FIRST_SIBLING.
  static constexpr int kReturnCmd = STOP_TWEENING | FIRST_SIBLING;

  EGameState GameState() const override { return EGameState::Main; }
  void Init(IGame& game) override;
  void Back() override;
  void OnChangedState() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
  void Dispose(bool disposing) override;

  // The main page's current tab; -1 before the page has chosen one.
  int CurrentTabIndex() const;

  UI::UI_Page_Main* uiPageMain = nullptr;

 private:
  void OnGoToHome(const GoToHomeMessage& message);
  void OnGoToWorkRoom(const GoToWorkRoomMessage& message);
  platform::Routine OnFinishPopAllState();

  bool isInitialized = false;
  int gotoTabIndex = -1;
};

}  // namespace GameState
