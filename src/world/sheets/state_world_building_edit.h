#pragma once

#include "app/states/abstract_game_state.h"
#include "world/sheets/world_building_edit_state_param.h"

namespace GameState {

// A world-building sheet's editor. Opened with a WorldBuildingEditStateParam.
class StateWorldBuildingEdit : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldBuildingEdit; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
