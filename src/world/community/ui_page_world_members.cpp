/*
 * Stores the values SetData receives, resets the paging state in Clear and, in BuildTemplate,
 * makes an object that carries the page component.
 */
#include "world/community/ui_page_world_members.h"

#include "world/categories/ui_popup_report.h"
#include "world/community/ui_contents_unit_memberlist.h"

namespace UI {

void UI_Page_World_Members::Awake() { Base::Awake(); }

void UI_Page_World_Members::InitAfterCreation(IGameUI* ui) { Base::InitAfterCreation(ui); }

UI_Popup_Report* UI_Page_World_Members::PopupWithdraw() const { return nullptr; }

UI_ContentsUnit_Memberlist* UI_Page_World_Members::SelectedUnit() const { return nullptr; }

// Sets only the flag and the two numbers. The paging fields stay as they are, because Clear is
// what resets them.
void UI_Page_World_Members::SetData(bool manage, const WorldMembers_Ack&, int32_t key, int32_t typeForGa) {
  isManage = manage;
  worldKey = key;
  world_type_for_GA = typeForGa;
}

void UI_Page_World_Members::Clear() {
  curPage = 1;
  isEndOfData = false;
}

void UI_Page_World_Members::CompleteReload() {}

void UI_Page_World_Members::ScrollToTop() {}

void UI_Page_World_Members::OnAddMemberUnit(platform::GameObject&) {}

void UI_Page_World_Members::OnClickMenu(UI_ContentsUnit_Memberlist&, float, float) {}

void UI_Page_World_Members::OnClickModalMenu(int) {}

void UI_Page_World_Members::OnClickTransfer() {}

void UI_Page_World_Members::OnClickBanish() {}

void UI_Page_World_Members::OnClickPortrait(UI_ContentsUnit_Memberlist&) {}

void UI_Page_World_Members::OnClickRequestList() {}

void UI_Page_World_Members::OnReachEndOfScroll() {}

// The bare co_return is what makes this a coroutine that ends at once; with an empty body the
// function would run off its end without returning a Routine.
platform::Routine UI_Page_World_Members::NextPage() { co_return; }

platform::Routine UI_Page_World_Members::Transfer(int32_t) { co_return; }

void UI_Page_World_Members::OnForceBanish(int32_t) {}

void UI_Page_World_Members::ShowMemberCount() {}

// The caller owns the returned root, and the component belongs to that object.
std::unique_ptr<platform::GameObject> UI_Page_World_Members::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_Page_World_Members>();
  return root;
}

}  // namespace UI
