#pragma once

#include <string>

#include "account/abstract_setting_state.h"

namespace UI {
class UI_Page_Settings_LoginInfo;
}

namespace GameState {

// How the user is signed in, and the account deletion. The deletion signs out on the backend, wipes what the app
// stored and returns to the root, signed out; a refusal is shown with the server's own words.
class StateSettingLoginInfo : public AbstractSettingState {
 public:
  EGameState GameState() const override { return EGameState::Setting; }
  platform::Routine OnLoad(IGame& game) override;
  void NetworkSignout();

  UI::UI_Page_Settings_LoginInfo* stateUI() const;

 private:
  void OnSignout(int err, const std::string& msg);
  bool signingOut_ = false;
};

}  // namespace GameState
