/*
 * Loads the page of a world's vote members and shows it again through shared helpers.
 */
#include "world/home/state_world_vote_members.h"

#include "world/home/ui_page_world_vote_members.h"

namespace GameState {

platform::Routine StateWorldVoteMembers::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_World_Vote_Members>(game);
}

void StateWorldVoteMembers::Resume() { ReshowOwnPage(); }

}  // namespace GameState
