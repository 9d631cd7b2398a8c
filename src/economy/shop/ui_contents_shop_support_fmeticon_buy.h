#pragma once

#include <string_view>

#include "economy/shop/ui_contents_shop_comment_buy.h"

namespace UI {

// The emoticon block of the purchase popup: the emoticon's picture, its name, the words it carries and its price.
class UI_Contents_Shop_Support_Fmeticon_Buy : public UI_Contents_Shop_Comment_Buy {
 public:
  platform::Text* txtItemName = nullptr;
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
