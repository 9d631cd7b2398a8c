/*
 * Builds the card that the support blocks show in place of the period options, and fills its first
 * and last lines. The middle line and the price are left to the derived blocks.
 */
#include "economy/shop/support_preview_buy.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

void SupportPreviewBuy::Awake() {
  UI_Contents_Shop_Comment_Buy::Awake();
  if (txtPreviewToText) txtPreviewToText->text = TxtMgr::Get("Preview_Support_Item_1");
  if (txtPreviewFromText) txtPreviewFromText->text = TxtMgr::Get("Preview_Support_Item_3");
}

// No option places are built, so the base's option buttons stay null and its Awake passes over
// them.
void SupportPreviewBuy::BuildSupportParts(platform::GameObject* root) {
  BuildPreviewParts(root);
  txtPreviewToText = parts::Label("TxtPreviewToText", root, {0, 100});
  txtPreviewText = parts::Label("TxtPreviewText", root, {0, 50});
  txtPreviewFromText = parts::Label("TxtPreviewFromText", root, {0, 0});
  txtPrice = parts::Label("TxtPrice", root, {0, -100});
}

}  // namespace UI
