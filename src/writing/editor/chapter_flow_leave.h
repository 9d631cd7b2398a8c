#pragma once

#include <memory>

#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "app/states/e_game_state.h"
#include "app/states/game_state_param.h"

namespace GameState {

// How a stage of the chapter flow leaves it. The way depends on the stage and on the screen that opened the
// flow (BookChapterStateParam::senderStateId), so every stage leaves alike.
class ChapterFlowLeave {
 public:
  enum class eWay {
    OneState,                 // pop the stage alone
    ToBookList,               // pop every state down to the book pick
    ToChapterViewer,          // pop every state down to the chapter viewer
    ToWorkroomWorldBuilding,  // pop to the main screen, then its workroom's list of world-building entries
  };

  // Pops with this cmd, except the way to the main screen, which pops with kMainCmd.
  static constexpr int kLeaveCmd = 1;  // STOP_TWEENING
  static constexpr int kMainCmd = 5;
  static constexpr int kWorkroomWorldBuildingTab = 1;

  static eWay WayFor(EGameState stage, EGameState sender);

  // Leaves from the current state, the stage `stage`. onEndLoad (the stage's reverse slide) runs once the state
  // below has resumed; it is not run on the way to the main screen.
  static void Leave(IGameState& states, EGameState stage, EGameState sender, ChangeStateCallback onEndLoad);

  // The stage's OnEndLoad as the callback of a pop; nothing once the stage is gone.
  template <class Stage>
  static ChangeStateCallback EndLoadOf(Stage& stage) {
    std::weak_ptr<AbstractGameState> weak = stage.weak_from_this();
    return [weak]() -> platform::Routine {
      if (auto self = std::dynamic_pointer_cast<Stage>(weak.lock())) return self->OnEndLoad();
      return platform::Routine();
    };
  }
};

}  // namespace GameState
