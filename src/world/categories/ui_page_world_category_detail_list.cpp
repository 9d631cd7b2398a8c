#include "world/categories/ui_page_world_category_detail_list.h"

#include "world/categories/world_category_detail_state_param.h"

namespace UI {

void UI_Page_World_Category_Detail_List::Awake() { Base::Awake(); }
void UI_Page_World_Category_Detail_List::InitAfterCreation(IGameUI* ui) { Base::InitAfterCreation(ui); }
void UI_Page_World_Category_Detail_List::SetData(const std::vector<WorldCategoryDetailStructure>&,
                                                 const WorldCategoryDetailStateParam&, bool) {}
void UI_Page_World_Category_Detail_List::SetData(const std::vector<WorldCategoryDetailStructure>&) {}
void UI_Page_World_Category_Detail_List::ChangeCommentCount(int32_t, int32_t) {}
void UI_Page_World_Category_Detail_List::ChangeLike(int32_t, bool, int32_t) {}
void UI_Page_World_Category_Detail_List::SetRole(eWorldRole role) { worldRole = role; }
void UI_Page_World_Category_Detail_List::ShowAddDetail() {}
void UI_Page_World_Category_Detail_List::ActiveEditMode() {}
void UI_Page_World_Category_Detail_List::OnClickEditOrderMode(bool) {}
void UI_Page_World_Category_Detail_List::OnClickEditOrderSelect(int) {}
void UI_Page_World_Category_Detail_List::OnClickMoveUp(int) {}
void UI_Page_World_Category_Detail_List::OnClickMoveDown(int) {}
void UI_Page_World_Category_Detail_List::OnAddScrollUnit(platform::GameObject&) {}
void UI_Page_World_Category_Detail_List::OnClickUnitSeeMore(UI_ContentsUnit_World_Detail_Info*) {}
void UI_Page_World_Category_Detail_List::OnClickUnitLike(UI_ContentsUnit_World_Detail_Info*, bool) {}
void UI_Page_World_Category_Detail_List::OnClickUnitComment(UI_ContentsUnit_World_Detail_Info*) {}
void UI_Page_World_Category_Detail_List::OnReachEndOfScroll() {}
void UI_Page_World_Category_Detail_List::OnClickTab(int, int, std::function<void()>) {}
void UI_Page_World_Category_Detail_List::OnClickModalMenu(int) {}
void UI_Page_World_Category_Detail_List::OnClickRequest() {}
void UI_Page_World_Category_Detail_List::ScrollToTop() {}
std::vector<WorldCategoryDetailStructure> UI_Page_World_Category_Detail_List::Records() const { return {}; }
std::string UI_Page_World_Category_Detail_List::SortUpdateJson(const std::vector<WorldCategoryDetailStructure>&) {
  return "[]";
}
std::unique_ptr<platform::GameObject> UI_Page_World_Category_Detail_List::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_Page_World_Category_Detail_List>();
  return root;
}
platform::Routine UI_Page_World_Category_Detail_List::NextPage() { co_return; }
platform::Routine UI_Page_World_Category_Detail_List::ChangeSort(eListSortType, int, eListSortType) { co_return; }
platform::Routine UI_Page_World_Category_Detail_List::Like(int32_t) { co_return; }
platform::Routine UI_Page_World_Category_Detail_List::SaveOrder(std::string) { co_return; }
void UI_Page_World_Category_Detail_List::FillRows(const std::vector<WorldCategoryDetailStructure>&) {}
void UI_Page_World_Category_Detail_List::LeaveOrderMode() {}
void UI_Page_World_Category_Detail_List::ShowBottomButtons() {}

}  // namespace UI
