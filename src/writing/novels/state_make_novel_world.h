#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "kit/world/i_novel_world_choice.h"
#include "writing/novels/wizard/make_novel_state_param.h"

namespace GameState {

// The novel wizard's world step: the world the new novel belongs to. Opened with a MakeNovelStateParam.
class StateMakeNovel_World : public AbstractGameState, public INovelWorldChoice {
 public:
  EGameState GameState() const override { return EGameState::NewBookWorld; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
  bool IsChosenWorld(int32_t worldKey) const override;
};

}  // namespace GameState
