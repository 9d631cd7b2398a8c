#pragma once

#include "economy/shop/support_preview_buy.h"

namespace UI {

// The emoticon block of the purchase popup: the emoticon's picture, its name, the words it carries and its price.
class UI_Contents_Shop_Support_Fmeticon_Buy : public SupportPreviewBuy {
 public:
  platform::Text* txtItemName = nullptr;

  void SetData(IGameUI* ui, const TempShopItemData& data);

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name);
};

}  // namespace UI
