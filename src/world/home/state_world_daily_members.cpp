/*
 * Loads the page of a world's daily members and shows it again through shared helpers.
 */
#include "world/home/state_world_daily_members.h"

#include "world/home/ui_page_world_daily_members.h"

namespace GameState {

platform::Routine StateWorldDailyMembers::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_World_Daily_Members>(game);
}

void StateWorldDailyMembers::Resume() { ReshowOwnPage(); }

}  // namespace GameState
