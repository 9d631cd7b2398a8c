#include "world/categories/state_world_category_comment.h"

#include "world/categories/ui_page_world_category_comment.h"

namespace GameState {

platform::Routine StateWorldCategoryComment::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_WorldCategory_Comment>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldCategoryComment::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
