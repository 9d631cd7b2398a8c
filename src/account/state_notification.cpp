/*
 * Shows the notification page, then plays its right-to-left tween; with no page, loading ends
 * early and Resume does nothing.
 */
#include "account/state_notification.h"

#include "account/ui_page_notification.h"

platform::Routine StateNotification::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_Notification>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateNotification::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}
