/*
 * Lays out two thumbnail cells side by side as one list row and hands them out through Units.
 * BuildTemplate creates the cells, the row's tree owns them, and unitLeft and unitRight only
 * borrow them. Initialize passes the UI on to both and must run before they are given catalogue
 * rows.
 */
#include "world/home/ui_contents_unit_widget_item_big_pair.h"

#include <string>
#include <utility>

#include "platform/scene/game_object.h"
#include "world/home/ui_contents_unit_widget_item.h"

namespace UI {

namespace {

// Cells are 300 wide, so at -160 and 160 they cover -310 to -10 and 10 to 310: a gap of 20 between
// them and 10 at either end.
constexpr platform::Vector2 kRowSize{640, 320};
constexpr float kCellOffsetX = 160;

UI_ContentsUnit_WidgetItem* AddCell(platform::GameObject& root, const char* name, float x) {
  std::unique_ptr<platform::GameObject> tree = UI_ContentsUnit_WidgetItem::BuildTemplate();
  tree->SetName(name);
  tree->transform().anchoredPosition = {x, 0};
  return root.Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_WidgetItem>();
}

}  // namespace

void UI_ContentsUnit_WidgetItem_Big_Pair::Initialize(IGameUI* iUI) {
  for (UI_ContentsUnit_WidgetItem* cell : Units()) cell->Initialize(iUI);
}

void UI_ContentsUnit_WidgetItem_Big_Pair::SetActive(bool isActive) { gameObject().SetActive(isActive); }

// Cells without a shop item, such as cleared ones, are passed over.
UI_ContentsUnit_WidgetItem* UI_ContentsUnit_WidgetItem_Big_Pair::FindUnitByItemKey(int itemKey) {
  for (UI_ContentsUnit_WidgetItem* cell : Units()) {
    if (cell->PackageItemData() && cell->PackageItemData()->item_key == itemKey) return cell;
  }
  return nullptr;
}

void UI_ContentsUnit_WidgetItem_Big_Pair::SetParent(platform::GameObject* holder) { gameObject().SetParent(holder); }

// Goes from left to right and leaves out null cells, so callers need no null check;
// FindUnitByItemKey depends on this order.
std::vector<UI_ContentsUnit_WidgetItem*> UI_ContentsUnit_WidgetItem_Big_Pair::Units() const {
  std::vector<UI_ContentsUnit_WidgetItem*> cells;
  for (UI_ContentsUnit_WidgetItem* cell : {unitLeft, unitRight}) {
    if (cell) cells.push_back(cell);
  }
  return cells;
}

platform::GameObject* UI_ContentsUnit_WidgetItem_Big_Pair::RowObject() { return &gameObject(); }

std::unique_ptr<platform::GameObject> UI_ContentsUnit_WidgetItem_Big_Pair::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* row = root->AddComponent<UI_ContentsUnit_WidgetItem_Big_Pair>();
  row->unitLeft = AddCell(*root, "UnitLeft", -kCellOffsetX);
  row->unitRight = AddCell(*root, "UnitRight", kCellOffsetX);
  return root;
}

}  // namespace UI
