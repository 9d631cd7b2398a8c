#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"
#include "world/home/world_common_state_param.h"

namespace UI {
class UI_Page_World_Daily_Members;
}

namespace GameState {

// The members who attended a world today. Opened with a WorldCommonStateParam; its load asks the first page.
class StateWorldDailyMembers : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldDailyMembers; }
  void SetOwnUI() override;
  // Back on this screen: the page shows as it was left.
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_World_Daily_Members* uiPage() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_World_Daily_Members> page_;
};

}  // namespace GameState
