#pragma once

#include <string_view>

#include "economy/shop/ui_contents_shop_comment_buy.h"

namespace UI {

// The heart block of the purchase popup: the heart's picture, how many hearts it is and its price.
class UI_Contents_Shop_Support_Buy : public UI_Contents_Shop_Comment_Buy {
 public:
  platform::Text* txtPreviewToText = nullptr;
  platform::Text* txtPreviewText = nullptr;
  platform::Text* txtPreviewFromText = nullptr;
  platform::Text* txtPrice = nullptr;

  void SetData(IGameUI* ui, const TempShopItemData& data);

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void Awake() override;
};

}  // namespace UI
