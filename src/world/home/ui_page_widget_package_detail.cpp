/*
 * Keeps one package, the items inside it and the world they are shown for, on a page stretched
 * over its parent.
 */
#include "world/home/ui_page_widget_package_detail.h"

namespace UI {

void UI_Page_Widget_Package_Detail::Awake() { Base::Awake(); }
void UI_Page_Widget_Package_Detail::InitAfterCreation(IGameUI* ui) { Base::InitAfterCreation(ui); }
// Shares ownership of the package and takes the item list by move; the sprite argument is not
// kept. A second call replaces all three stored values.
void UI_Page_Widget_Package_Detail::SetData(int32_t worldKey, std::shared_ptr<ItemStructure> package,
                                            std::vector<SubItemStructure> items, std::shared_ptr<platform::Sprite>) {
  world_key = worldKey;
  packageData = std::move(package);
  itemsInPackage = std::move(items);
}
void UI_Page_Widget_Package_Detail::OnClickBuy() {}
// Completes without sending a request or changing the stored package.
platform::Routine UI_Page_Widget_Package_Detail::Buy() { co_return; }
void UI_Page_Widget_Package_Detail::OnPurchased(const ItemBuy_Ack&) {}
void UI_Page_Widget_Package_Detail::ShowPurchaseError(int) {}
void UI_Page_Widget_Package_Detail::OpenCoinShop() {}
void UI_Page_Widget_Package_Detail::OnClickTopBar(int32_t) {}
std::unique_ptr<platform::GameObject> UI_Page_Widget_Package_Detail::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<UI_Page_Widget_Package_Detail>();
  return root;
}

}  // namespace UI
