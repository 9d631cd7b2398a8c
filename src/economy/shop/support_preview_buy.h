#pragma once

#include "economy/shop/ui_contents_shop_comment_buy.h"

namespace UI {

// What the heart and emoticon blocks of the purchase popup share: a preview card ("to", the words, "from") over
// the price.
class SupportPreviewBuy : public UI_Contents_Shop_Comment_Buy {
 public:
  platform::Text* txtPreviewToText = nullptr;
  platform::Text* txtPreviewText = nullptr;
  platform::Text* txtPreviewFromText = nullptr;
  platform::Text* txtPrice = nullptr;

 protected:
  void Awake() override;
  // The picture and preview parts, then the card's three lines and the price below them.
  void BuildSupportParts(platform::GameObject* root);
};

}  // namespace UI
