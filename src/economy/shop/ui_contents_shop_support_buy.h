#pragma once

#include "economy/shop/support_preview_buy.h"

namespace UI {

// The heart block of the purchase popup: the heart's picture, how many hearts it is and its price.
class UI_Contents_Shop_Support_Buy : public SupportPreviewBuy {
 public:
  void SetData(IGameUI* ui, const TempShopItemData& data);

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void Awake() override;
};

}  // namespace UI
