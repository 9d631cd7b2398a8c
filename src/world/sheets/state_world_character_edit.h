#pragma once

#include "app/states/abstract_game_state.h"
#include "world/sheets/world_character_edit_state_param.h"

namespace GameState {

// A character sheet's editor. Opened with a WorldCharacterEditStateParam.
class StateWorldCharacterEdit : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldCharacterEdit; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
