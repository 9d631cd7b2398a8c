/*
 * Keeps a world's key and its list of packages for a page that fills its parent.
 */
#include "world/home/ui_page_widget_package.h"

namespace UI {

void UI_Page_Widget_Package::Awake() { Base::Awake(); }
void UI_Page_Widget_Package::InitAfterCreation(IGameUI* ui) { Base::InitAfterCreation(ui); }
void UI_Page_Widget_Package::SetData(int32_t worldKey) { (void)worldKey; }
// Replaces both the key and the whole list, taking the vector over by move. The overload with the
// key alone changes neither.
void UI_Page_Widget_Package::SetData(int32_t worldKey, std::vector<std::shared_ptr<ItemStructure>> items) {
  world_key = worldKey;
  packages = std::move(items);
}
void UI_Page_Widget_Package::OnClickWidgetUnit(UI_ContentsUnit_WidgetItem*) {}
void UI_Page_Widget_Package::OnReceivePurchase(const WorldItemPurchaseMessage&) {}
// Gives null, so a caller must check before filling a pair.
UI_ContentsUnit_WidgetItem_Big_Pair* UI_Page_Widget_Package::TakePairView() { return nullptr; }
std::unique_ptr<platform::GameObject> UI_Page_Widget_Package::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<UI_Page_Widget_Package>();
  return root;
}

}  // namespace UI
