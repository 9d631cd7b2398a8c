#pragma once

#include "account/abstract_setting_state.h"
#include "account/setting_faq_state_param.h"

namespace UI {
class UI_Page_Settings_FAQ;
}

namespace GameState {

// The frequently asked questions. Opened with a SettingFAQStateParam; it sends no request of its own.
class StateSettingFAQ : public AbstractSettingState {
 public:
  EGameState GameState() const override { return EGameState::SettingFAQ; }
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Settings_FAQ* stateUI() const;
};

}  // namespace GameState
