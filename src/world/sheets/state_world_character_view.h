#pragma once

#include "app/states/abstract_game_state.h"
#include "world/sheets/manage_world_category_detail_state_param.h"

namespace GameState {

// The viewer of a world page of the Character category. Opened with a ManageWorldCategoryDetailStateParam.
class StateWorldCharacterView : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldCharacterView; }
  void Resume() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
