#pragma once

#include "account/setting_faq_state_param.h"
#include "app/states/abstract_game_state.h"

namespace GameState {

// The frequently asked questions. Opened with a SettingFAQStateParam.
class StateSettingFAQ : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::SettingFAQ; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
