#pragma once

#include "app/states/abstract_game_state.h"
#include "services/world/world_common_state_param.h"

namespace UI {
class UI_Page_World_Manage_ApplyMember;
}

namespace GameState {

// A world's join applications, for its owner. Opened with a WorldCommonStateParam: its load asks the first page
// of both lists, one after the other, and slides the page in once both have answered. Coming back from a profile
// shows the lists as they were left.
class StateWorldManage_ApplyMember : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldManageApplyMember; }
  void Pause() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
  // The top bar's back button: back to the screen below, the page sliding out.
  void OnClickBack();
  platform::Routine OnEndPopState();

  UI::UI_Page_World_Manage_ApplyMember* uiPage() const;

 private:
  // Asks the first page of both lists and hands each one that came to the page.
  platform::Routine LoadFirstPages(int32_t worldKey);
};

}  // namespace GameState
