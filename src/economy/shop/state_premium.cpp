/*
 * Loads UI_Popup_Premium as the state's page and shows it again on resume.
 */
#include "economy/shop/state_premium.h"

#include "economy/shop/ui_popup_premium.h"

namespace GameState {

platform::Routine StatePremium::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Popup_Premium>(game); }

void StatePremium::Resume() { ReshowOwnPage(); }

}  // namespace GameState
