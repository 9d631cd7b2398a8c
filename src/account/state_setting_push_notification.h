#pragma once

#include <vector>

#include "account/abstract_setting_state.h"
#include "net/messages/service_messages.h"

namespace UI {
class UI_Page_Settings_PushNoti;
}

namespace GameState {

// The push settings, signed in from the backend and signed out from the device's choices. A reading that fails or
// is refused leaves the user on the screen that opened it.
class StateSettingPushNotification : public AbstractSettingState {
 public:
  EGameState GameState() const override { return EGameState::SettingPushNotification; }
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Settings_PushNoti* stateUI() const;

 private:
  void OnList(const std::vector<NotiSettingStructure>& received);
  void LeaveWithoutList();
};

}  // namespace GameState
