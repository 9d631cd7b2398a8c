/*
 * Lays out three captioned cells as one list row and hands them out through Units as their base
 * type. The row's tree owns the cells; the three unit pointers only borrow them. Initialize must
 * run before the cells are filled, since their thumbnails are fetched through the UI it passes on.
 */
#include "world/home/ui_contents_unit_widget_item_small_pairs.h"

#include <string>
#include <utility>

#include "platform/scene/game_object.h"
#include "world/home/ui_contents_unit_widget_item_small.h"

namespace UI {

namespace {

// Cells 300 wide at -320, 0 and 320 leave gaps of 20 and 10 at either end. The height of 400
// reaches down to -200, which takes in the captions centred at -180.
constexpr platform::Vector2 kRowSize{960, 400};
constexpr float kCellOffsetX = 320;

UI_ContentsUnit_WidgetItem_Small* AddCell(platform::GameObject& root, const char* name, float x) {
  std::unique_ptr<platform::GameObject> tree = UI_ContentsUnit_WidgetItem_Small::BuildTemplate();
  tree->SetName(name);
  tree->transform().anchoredPosition = {x, 0};
  return root.Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_WidgetItem_Small>();
}

}  // namespace

void UI_ContentsUnit_WidgetItem_Small_Pairs::Initialize(IGameUI* iUI) {
  for (UI_ContentsUnit_WidgetItem* cell : Units()) cell->Initialize(iUI);
}

void UI_ContentsUnit_WidgetItem_Small_Pairs::SetActive(bool isActive) { gameObject().SetActive(isActive); }

void UI_ContentsUnit_WidgetItem_Small_Pairs::SetParent(platform::GameObject* holder) { gameObject().SetParent(holder); }

// Left to right without null cells, so the result may hold fewer than three and an index need not
// match a position.
std::vector<UI_ContentsUnit_WidgetItem*> UI_ContentsUnit_WidgetItem_Small_Pairs::Units() const {
  std::vector<UI_ContentsUnit_WidgetItem*> cells;
  for (UI_ContentsUnit_WidgetItem* cell :
       {static_cast<UI_ContentsUnit_WidgetItem*>(unitLeft), static_cast<UI_ContentsUnit_WidgetItem*>(unitCenter),
        static_cast<UI_ContentsUnit_WidgetItem*>(unitRight)}) {
    if (cell) cells.push_back(cell);
  }
  return cells;
}

platform::GameObject* UI_ContentsUnit_WidgetItem_Small_Pairs::RowObject() { return &gameObject(); }

std::unique_ptr<platform::GameObject> UI_ContentsUnit_WidgetItem_Small_Pairs::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* row = root->AddComponent<UI_ContentsUnit_WidgetItem_Small_Pairs>();
  row->unitLeft = AddCell(*root, "UnitLeft", -kCellOffsetX);
  row->unitCenter = AddCell(*root, "UnitCenter", 0);
  row->unitRight = AddCell(*root, "UnitRight", kCellOffsetX);
  return root;
}

}  // namespace UI
