#pragma once

#include <memory>

#include "account/missions/achievement_detail_state_param.h"
#include "app/states/abstract_game_state.h"
#include "kit/pages/held_page.h"

namespace UI {
class UI_Page_Achievement_Detail;
}

namespace GameState {

// One book's ladder of one achievement kind. Opened with an AchievementDetailStateParam, whose records it shows
// without asking; a pull asks the book's records again, for a writer.
class StateAchievementDetail : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::AchievementDetail; }
  void Init(IGame& game) override;
  void SetOwnUI() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Achievement_Detail* uiPage() const { return page_.get(); }

 private:
  static platform::Routine RunReload(std::weak_ptr<AbstractGameState> state);

  HeldPage<UI::UI_Page_Achievement_Detail> page_;
  IGame* game_ = nullptr;
};

}  // namespace GameState
