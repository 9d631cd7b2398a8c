#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The push notification settings.
class StateSettingPushNotification : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::SettingPushNotification; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
