#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/pages/owned_page.h"
#include "world/home/members/world_vote_members_state_param.h"

namespace UI {
class UI_Page_World_Vote_Members;
}

namespace GameState {

// The voters of a vote, choice by choice. Opened with a WorldVoteMembersStateParam; its load asks each choice's
// first voters, one choice after another.
class StateWorldVoteMembers : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldVoteMembers; }
  void SetOwnUI() override;
  // Back on this screen: the page shows as it was left.
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_World_Vote_Members* uiPage() const { return page_.get(); }

 private:
  OwnedPage<UI::UI_Page_World_Vote_Members> page_;
};

}  // namespace GameState
