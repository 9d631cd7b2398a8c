#pragma once

#include "app/states/abstract_game_state.h"
#include "home/home_tab_state_param.h"

namespace UI {
class UI_Page_RecommendStory;
}  // namespace UI

namespace GameState {

// The story recommendation of a home tab's recommendation module. Opened with a HomeTabStateParam; its load asks
// the age choices, then the gender choices, before the page slides in.
class StateRecommendStory : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::RecommendStory; }
  void SetOwnUI() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_RecommendStory* uiRecommend() const;

 private:
  UI::UI_Page_RecommendStory* uiRecommend_ = nullptr;
  platform::ObjectRef uiRecommendObject_;
};

}  // namespace GameState
