#pragma once

#include "account/other_user_info_state_param.h"
#include "app/states/abstract_game_state.h"

namespace GameState {

// Another user's profile. Opened with a OtherUserInfoStateParam.
class StateOtherUserInfo : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::OtherUserInfo; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
