/*
 * Spreads one pair row over two support units, which do their own drawing and picture handling.
 * InitAfterCreation must reach both units before OnUpdateScroll fills them, because they get their
 * picture storage there.
 */
#include "economy/items/ui_contents_unit_my_items_support_pair.h"

#include <string>

#include "economy/items/bg_item_pair_cell_data.h"
#include "economy/items/ui_contents_unit_my_items_support.h"
#include "platform/log/debug.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/text/format.h"

namespace UI {

void UI_ContentsUnit_MyItems_Support_Pair::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (leftUnit) leftUnit->Initialize(ui);
  if (rightUnit) rightUnit->Initialize(ui);
}

void UI_ContentsUnit_MyItems_Support_Pair::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  auto* row = dynamic_cast<BgItemPairCellData*>(data.get());
  // A row of another type is logged and both units stay as they were.
  if (!row) {
    Debug::LogError(platform::text::Format("invalid data~! - [{0}]", {idx}));
    return;
  }
  // The pairs hold pointers to the row's items, so the items are not copied for the loop.
  for (auto [unit, item] : {std::pair{leftUnit, &row->data1}, std::pair{rightUnit, &row->data2}}) {
    if (!unit) continue;
    // An odd last row hides the right unit, and the placeholder row hides both while keeping its
    // height.
    unit->gameObject().SetActive(item->has_value());
    if (*item) unit->SetData(**item);
  }
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_MyItems_Support_Pair::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, 380};
  // The row is 380 high for units of 360, which leaves 20 between neighbouring rows' units.
  root->AddComponent<platform::LayoutElement>()->preferredHeight = 380;
  auto* view = root->AddComponent<UI_ContentsUnit_MyItems_Support_Pair>();
  view->leftUnit = UI_ContentsUnit_MyItems_Support::BuildUnder(root.get(), "Left", {-240, 0})
                       ->GetComponent<UI_ContentsUnit_MyItems_Support>();
  view->rightUnit = UI_ContentsUnit_MyItems_Support::BuildUnder(root.get(), "Right", {240, 0})
                        ->GetComponent<UI_ContentsUnit_MyItems_Support>();
  return root;
}

}  // namespace UI
