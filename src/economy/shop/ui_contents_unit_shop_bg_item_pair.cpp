/*
 * Binds one list row to its two halves and passes their taps on to onClickItem. OnUpdateScroll
 * runs for each row the list shows, gives both halves the UI host and fills or hides them from the
 * row data. A row with neither side filled is the ad row and shows the banner instead.
 */
#include "economy/shop/ui_contents_unit_shop_bg_item_pair.h"

#include <string>

#include "app/views/template_parts.h"
#include "economy/shop/ui_contents_unit_shop_bg_item.h"
#include "platform/log/debug.h"
#include "platform/scene/layout_element.h"
#include "platform/text/format.h"

namespace UI {

namespace {

constexpr platform::Vector2 kRowSize{1000, 380};
// Measured from their centres, the 440-wide halves span -460 to -20 and 20 to 460, which leaves a
// gap of 40.
constexpr float kHalfOffset = 240;

}  // namespace

void UI_ContentsUnit_Shop_Bg_Item_Pair::Awake() {
  LoopCellBase::Awake();
  for (UI_ContentsUnit_Shop_Bg_Item* half : {leftUnit, rightUnit}) {
    if (!half) continue;
    half->onClick = [this](const TempShopItemData& item) {
      // onClickItem is read at tap time, so it may be set after Awake. The local copy keeps the
      // handler alive if it is replaced during the call.
      if (auto handler = onClickItem) handler(item);
    };
  }
}

void UI_ContentsUnit_Shop_Bg_Item_Pair::OnUpdateScroll(int idx, const CellRow& rowData, IGameUI* ui) {
  index = idx;
  // Each row by its place, so that a script names the row it taps.
  gameObject().SetName(std::string(kTypeName) + "_" + std::to_string(idx));
  // Initialize comes before SetData, which rents no picture without the world storage.
  if (leftUnit) leftUnit->Initialize(ui);
  if (rightUnit) rightUnit->Initialize(ui);
  // A null row or one of another type fails the cast; it is logged and the halves keep what they
  // showed.
  auto* row = dynamic_cast<TempShopCellData*>(rowData.get());
  if (!row) {
    Debug::LogError(platform::text::Format("invalid cell data:{0}", {idx}));
    return;
  }
  const bool adRow = !row->left && !row->right;
  if (objAdBanner) objAdBanner->SetActive(adRow);
  if (leftUnit) {
    leftUnit->gameObject().SetActive(row->left.has_value());
    if (row->left) leftUnit->SetData(*row->left, row->isCommentData);
  }
  if (rightUnit) {
    rightUnit->gameObject().SetActive(row->right.has_value());
    if (row->right) rightUnit->SetData(*row->right, row->isCommentData);
  }
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Shop_Bg_Item_Pair::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  root->AddComponent<platform::LayoutElement>()->preferredHeight = kRowSize.y;
  auto* view = root->AddComponent<UI_ContentsUnit_Shop_Bg_Item_Pair>();
  view->leftUnit = UI_ContentsUnit_Shop_Bg_Item::BuildUnder(root.get(), "Left", {-kHalfOffset, 0})
                       ->GetComponent<UI_ContentsUnit_Shop_Bg_Item>();
  view->rightUnit = UI_ContentsUnit_Shop_Bg_Item::BuildUnder(root.get(), "Right", {kHalfOffset, 0})
                        ->GetComponent<UI_ContentsUnit_Shop_Bg_Item>();
  view->objAdBanner = parts::Place("ObjAdBanner", root.get(), {}, kRowSize);
  view->objAdBanner->SetActive(false);
  return root;
}

}  // namespace UI
