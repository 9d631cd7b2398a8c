#include "world/categories/ui_page_world_category_list.h"

#include "world/categories/ui_contents_unit_world_category_list.h"

namespace UI {

void UI_Page_World_Category_List::Awake() { Base::Awake(); }

void UI_Page_World_Category_List::InitAfterCreation(IGameUI* ui) { Base::InitAfterCreation(ui); }

void UI_Page_World_Category_List::SetPage(eWorldRole role, int key, int typeForGa, const std::string& title,
                                          const std::shared_ptr<platform::Texture>&) {
  role_ = role;
  worldKey = key;
  world_type_for_ga = typeForGa;
  worldTitle = title;
}

void UI_Page_World_Category_List::SetScroll(const std::vector<WorldCategoryDetailTopScrollData>&) {}
void UI_Page_World_Category_List::SetEditModeScroll() {}
void UI_Page_World_Category_List::SetNormalModeScroll() {}
void UI_Page_World_Category_List::OnClickMoveUp(int) {}
void UI_Page_World_Category_List::OnClickMoveDown(int) {}
void UI_Page_World_Category_List::SetEditSelectedIdx(int) {}
void UI_Page_World_Category_List::OnClickModalMenu(int) {}
std::vector<WorldCategorySortUpdateJsonClass> UI_Page_World_Category_List::CurrentOrder() const { return {}; }
void UI_Page_World_Category_List::EnterEditMode() {}
platform::Routine UI_Page_World_Category_List::SaveOrder(std::string) { co_return; }
void UI_Page_World_Category_List::LeaveEditMode() {}
void UI_Page_World_Category_List::MoveRow(int, int) {}
void UI_Page_World_Category_List::SnapTo(int) {}

std::unique_ptr<platform::GameObject> UI_Page_World_Category_List::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<UI_Page_World_Category_List>();
  return root;
}

}  // namespace UI
