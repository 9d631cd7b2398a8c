#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"
#include "kit/pages/held_page.h"
#include "world/community/members/world_member_rank_state_param.h"

namespace UI {
class UI_Page_UserRanking;
}

namespace GameState {

// A world's weekly member ranks. Opened with a WorldMemberRankStateParam; a guest reads the ranking without its
// own rank. A pull on the list loads it again. Screen-stack queries see it under the id it has always reported.
class StateWorldMemberRank : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::AIimagePhotoCard; }
  void SetOwnUI() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  // The top bar's back button: back to the screen below, the page sliding out.
  void OnClickBack();
  platform::Routine OnEndPopState();

  UI::UI_Page_UserRanking* uiPage() const { return page_.get(); }

 private:
  static platform::Routine RunReload(std::weak_ptr<AbstractGameState> state);
  // The ranking, then the own rank of a signed-in user; nothing reaches the screen once it is gone.
  static platform::Routine LoadRanking(std::weak_ptr<AbstractGameState> weak,
                                       std::shared_ptr<WorldMemberRankStateParam> param);

  HeldPage<UI::UI_Page_UserRanking> page_;
  IGame* game_ = nullptr;
};

}  // namespace GameState
