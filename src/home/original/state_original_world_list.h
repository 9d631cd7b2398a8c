#pragma once

#include "app/states/abstract_game_state.h"
#include "home/home_tab_state_param.h"

namespace UI {
class UI_Page_WorldList_Original;
}

namespace GameState {

// The full world list of a home module, opened with a HomeTabStateParam: its page shows the module's title
// and the first 20 worlds, then pages on by itself. The close button and the back key go back.
class StateOriginalWorldList : public AbstractGameState {
 public:
  static constexpr int kFirstPageSize = 20;

  EGameState GameState() const override { return EGameState::OriginalWorldList; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_WorldList_Original* uiWorldList() const;
};

}  // namespace GameState
