#pragma once

#include <string>

#include "app/states/abstract_game_state.h"
#include "kit/cells/other_user_info_state_param.h"

namespace GameState {

// Another user's profile. Opened with a OtherUserInfoStateParam.
class StateOtherUserInfo : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::OtherUserInfo; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  // Whose profile this is.
  const std::string& NickName() const { return nickName; }

 private:
  std::string nickName;
};

}  // namespace GameState
