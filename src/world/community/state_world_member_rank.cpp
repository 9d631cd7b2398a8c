/*
 * Loads the user ranking page through LoadOwnPage; a resume goes to ReshowOwnPage.
 */
#include "world/community/state_world_member_rank.h"

#include "world/community/ui_page_user_ranking.h"

namespace GameState {

platform::Routine StateWorldMemberRank::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_UserRanking>(game); }

void StateWorldMemberRank::Resume() { ReshowOwnPage(); }

}  // namespace GameState
