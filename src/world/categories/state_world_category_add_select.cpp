#include "world/categories/state_world_category_add_select.h"

#include "world/categories/ui_page_world_detail_category.h"

namespace GameState {

platform::Routine StateWorldCategoryAddSelect::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_World_Detail_Category>(game);
}

void StateWorldCategoryAddSelect::Resume() { ReshowOwnPage(); }

}  // namespace GameState
