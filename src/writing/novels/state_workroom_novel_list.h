#pragma once

#include "app/states/abstract_game_state.h"
#include "writing/novels/workroom_novel_list_state_param.h"

namespace GameState {

// The workroom's novels. Opened with a WorkroomNovelListStateParam.
class StateWorkroomNovelList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorkroomNovelList; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
