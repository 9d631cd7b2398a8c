#pragma once

#include "app/states/abstract_game_state.h"
#include "world/community/lists/world_list_state_param.h"

namespace UI {
class UI_Page_WorldList;
}

namespace GameState {

// One kind of world list, opened with a WorldListStateParam. Its load asks the first page; a refused one leaves the
// list empty and tells why. A refresh of the world details loads the list again when the screen is back in front.
class StateWorldList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldList; }
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  // The top bar's back button: back to the screen below, the page sliding out.
  void OnClickBack();
  platform::Routine OnEndPopState();

  UI::UI_Page_WorldList* uiPageWorldList() const;
  bool needRefresh = false;
};

}  // namespace GameState
