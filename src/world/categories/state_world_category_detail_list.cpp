#include "world/categories/state_world_category_detail_list.h"

#include "world/categories/ui_page_world_category_detail_list.h"

namespace GameState {

platform::Routine StateWorldCategoryDetailList::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_World_Category_Detail_List>(game);
}

void StateWorldCategoryDetailList::Resume() { ReshowOwnPage(); }

}  // namespace GameState
