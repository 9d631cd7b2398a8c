/*
 * Fills the heart block of the purchase popup with its picture, words and price. There is no
 * option to choose, so SetData itself reports the item through onSelect, which must be set by
 * then.
 */
#include "economy/shop/ui_contents_shop_support_buy.h"

#include <string>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

void UI_Contents_Shop_Support_Buy::Awake() {
  SupportPreviewBuy::Awake();
  if (txtPreviewText) txtPreviewText->text = TxtMgr::Get("Preview_Support_Item_2");
}

void UI_Contents_Shop_Support_Buy::SetData(IGameUI* ui, const TempShopItemData& data) {
  // One heart for every ten coins: 50 coins give 5, and a remainder is dropped.
  if (txtDesc) txtDesc->text = TxtMgr::Get("Alert_Item_Support", data.price / 10, data.price);
  if (txtPrice) txtPrice->text = std::to_string(data.price);
  ShowSupportPicture(ui, data.textureURL);
  if (onSelect) onSelect(data.itemKey, data.price, "");
}

platform::GameObject* UI_Contents_Shop_Support_Buy::BuildUnder(platform::GameObject* parent, const char* name) {
  platform::GameObject* root = parts::Place(name, parent, {}, {1000, 1100});
  auto* view = root->AddComponent<UI_Contents_Shop_Support_Buy>();
  view->BuildSupportParts(root);
  return root;
}

}  // namespace UI
