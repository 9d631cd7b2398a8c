/*
 * Binds a list row to up to two items and turns a tap on a half into a callback with that half's
 * item. OnUpdateScroll stores the items in leftData and rightData, and the click handlers
 * subscribed in Awake read those fields at tap time. A row reused for other data therefore raises
 * the new item without subscribing again. BuildTemplate assembles the row from two item units.
 */
#include "economy/support/ui_contents_unit_my_items_use_support_pair.h"

#include <string>

#include "economy/items/bg_item_pair_cell_data.h"
#include "economy/support/ui_contents_unit_my_items_use_support.h"
#include "platform/log/debug.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"

namespace UI {

namespace {
constexpr float kRowHeight = 380;
}  // namespace

void UI_ContentsUnit_MyItems_Use_Support_Pair::Awake() {
  LoopCellBase::Awake();
  if (leftUnit && leftUnit->btnMain) leftUnit->btnMain->onClick().Subscribe(lifetime(), [this] { Raise(leftData); });
  if (rightUnit && rightUnit->btnMain)
    rightUnit->btnMain->onClick().Subscribe(lifetime(), [this] { Raise(rightData); });
}

// Does nothing when the half holds no item or onClickItem is not set.
void UI_ContentsUnit_MyItems_Use_Support_Pair::Raise(const std::optional<BuyItemStructure>& item) {
  if (item && onClickItem) onClickItem(*item);
}

void UI_ContentsUnit_MyItems_Use_Support_Pair::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (leftUnit) leftUnit->Initialize(ui);
  if (rightUnit) rightUnit->Initialize(ui);
}

void UI_ContentsUnit_MyItems_Use_Support_Pair::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  // The cast gives null for an empty row as well as for a row of another type, so one check covers
  // both.
  auto* row = dynamic_cast<BgItemPairCellData*>(data.get());
  if (!row) {
    Debug::LogError(platform::text::Format("invalid data~! - [{0}]", {idx}));
    return;
  }
  leftData = row->data1;
  rightData = row->data2;
  // With data1 set and data2 empty, the left unit is switched on and filled, while the right one
  // is switched off and its SetData is skipped.
  for (auto [unit, item] : {std::pair{leftUnit, &leftData}, std::pair{rightUnit, &rightData}}) {
    if (!unit) continue;
    unit->gameObject().SetActive(item->has_value());
    if (*item) unit->SetData(**item);
  }
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_MyItems_Use_Support_Pair::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kRowHeight};
  root->AddComponent<platform::LayoutElement>()->preferredHeight = kRowHeight;
  auto* view = root->AddComponent<UI_ContentsUnit_MyItems_Use_Support_Pair>();
  // The units are 440 wide and their places 480 apart, which leaves a gap of 40; their height of
  // 360 fits the row's 380.
  view->leftUnit = UI_ContentsUnit_MyItems_Use_Support::BuildUnder(root.get(), "Left", {-240, 0})
                       ->GetComponent<UI_ContentsUnit_MyItems_Use_Support>();
  view->rightUnit = UI_ContentsUnit_MyItems_Use_Support::BuildUnder(root.get(), "Right", {240, 0})
                        ->GetComponent<UI_ContentsUnit_MyItems_Use_Support>();
  return root;
}

}  // namespace UI
