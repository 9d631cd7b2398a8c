/*
 * Connects the owned items state to its page, loaded in OnLoad and reshown in Resume.
 */
#include "economy/state_my_items.h"

#include "economy/ui_page_my_items.h"

namespace GameState {

platform::Routine StateMyItems::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_MyItems>(game); }

void StateMyItems::Resume() { ReshowOwnPage(); }

}  // namespace GameState
