/*
 * Ties the profile editing page to its state, for loading and for resuming.
 */
#include "account/state_my_info_edit.h"

#include "account/ui_page_my_info_edit.h"

namespace GameState {

platform::Routine StateMyInfoEdit::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_My_InfoEdit>(game); }

void StateMyInfoEdit::Resume() { ReshowOwnPage(); }

}  // namespace GameState
