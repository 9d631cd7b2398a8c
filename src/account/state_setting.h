#pragma once

#include "account/abstract_setting_state.h"
#include "app/states/state_messages.h"

namespace UI {
class UI_Page_Settings;
}

namespace GameState {

// The settings menu. Its load asks the free-energy event's state (signed in only) before the page slides in; a
// sign-in or a writer registration elsewhere rebuilds the rows when the screen is current again.
class StateSetting : public AbstractSettingState {
 public:
  EGameState GameState() const override { return EGameState::Setting; }
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void OnClickBack();
  // Asks, then signs out; on success tells the screens below and returns to the root.
  void LogOut();

  UI::UI_Page_Settings* stateUI() const;

  bool needRefresh = false;
  eRefreshType refreshType = eRefreshType::None;

 private:
  void OnLogOut(int code, const std::string& message);
  bool loggingOut_ = false;
};

}  // namespace GameState
