/*
 * Fills the emoticon block of the purchase popup from one shop item, then reports that item
 * through onSelect, so the selection goes out after the block shows it. BuildUnder creates the
 * block with the parts shared through BuildSupportParts and adds a name label of its own.
 */
#include "economy/shop/ui_contents_shop_support_fmeticon_buy.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

// The words an emoticon carries: the "desc" text of its property; empty when the property holds none.
std::string DescOf(const std::string& property) {
  // Exceptions are off, so malformed or empty text gives a discarded value that the object test
  // rejects. {"desc":"Hi"} yields Hi, while {"desc":5} yields an empty string.
  const nlohmann::json read = nlohmann::json::parse(property, nullptr, false);
  if (!read.is_object()) return "";
  auto found = read.find("desc");
  return found != read.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

void UI_Contents_Shop_Support_Fmeticon_Buy::SetData(IGameUI* ui, const TempShopItemData& data) {
  if (txtItemName) txtItemName->text = data.itemName;
  if (txtDesc) txtDesc->text = TxtMgr::Get("Alert_Item_Support_Fmeticon");
  if (txtPrice) txtPrice->text = std::to_string(data.price);
  ShowSupportPicture(ui, data.textureURL);
  if (txtPreviewText) txtPreviewText->text = DescOf(data.property);
  if (onSelect) onSelect(data.itemKey, data.price, "");
}

platform::GameObject* UI_Contents_Shop_Support_Fmeticon_Buy::BuildUnder(platform::GameObject* parent,
                                                                        const char* name) {
  platform::GameObject* root = parts::Place(name, parent, {}, {1000, 1100});
  auto* view = root->AddComponent<UI_Contents_Shop_Support_Fmeticon_Buy>();
  view->BuildSupportParts(root);
  view->txtItemName = parts::Label("TxtItemName", root, {0, 150});
  return root;
}

}  // namespace UI
