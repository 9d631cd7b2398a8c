#pragma once

#include "app/states/abstract_game_state.h"

namespace GameState {

// What every settings screen shares: its page goes first among its siblings when asked (last otherwise), hides
// while another screen is over it and shows again when it is current, and the page's back button pops the screen
// with the page's exit slide.
class AbstractSettingState : public AbstractGameState {
 public:
  void OnChangedState() override;
  void Resume() override;
  // The page's back button.
  void PopState();
};

}  // namespace GameState
