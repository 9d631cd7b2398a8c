/*
 * Loads the shop page on opening and reshows the state's page on resume.
 */
#include "economy/state_shop.h"

#include "economy/ui_page_shop.h"

namespace GameState {

platform::Routine StateShop::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Shop>(game); }

void StateShop::Resume() { ReshowOwnPage(); }

}  // namespace GameState
