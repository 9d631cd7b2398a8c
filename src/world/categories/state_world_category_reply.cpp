#include "world/categories/state_world_category_reply.h"

#include "world/categories/ui_page_world_category_reply.h"

namespace GameState {

platform::Routine StateWorldCategoryReply::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_WorldCategory_Reply>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldCategoryReply::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
