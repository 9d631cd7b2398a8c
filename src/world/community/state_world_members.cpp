#include "world/community/state_world_members.h"

#include "world/community/ui_page_world_members.h"

namespace GameState {

platform::Routine StateWorldMembers::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_World_Members>(game); }

void StateWorldMembers::Resume() { ReshowOwnPage(); }

}  // namespace GameState
