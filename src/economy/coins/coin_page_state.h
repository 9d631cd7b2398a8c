#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// The coin shop and payment selection: a page that leaves to the right, whichever way it came in.
class CoinPageState : public AbstractGameState {
 public:
  static constexpr int kPopCmd = 5;
  platform::Routine OnOutState() override;

 protected:
  // Pops this screen with its page sliding out. The back button, the back key and a finished purchase may meet
  // in one frame: only the first one leaves.
  void PopSlidingOut();
};

}  // namespace GameState
