/*
 * Loads the payment selection page when the state opens and reshows the state's page on resume.
 */
#include "economy/state_payment_select.h"

#include "economy/ui_page_payment_select.h"

namespace GameState {

platform::Routine StatePaymentSelect::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Payment_Select>(game); }

void StatePaymentSelect::Resume() { ReshowOwnPage(); }

}  // namespace GameState
