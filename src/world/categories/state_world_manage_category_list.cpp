#include "world/categories/state_world_manage_category_list.h"

#include "world/categories/ui_page_world_category_list.h"

namespace GameState {

platform::Routine StateWorldManage_CategoryList::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_World_Category_List>(game);
}

void StateWorldManage_CategoryList::Resume() { ReshowOwnPage(); }

}  // namespace GameState
