/*
 * Lays out nine book slots in a three-column grid and reuses them for whichever row the list binds
 * to the cell. InitAfterCreation wires the slots once, OnUpdateScroll fills and shows as many as
 * the row needs, and ReturnCell resets them all.
 */
#include "home/ui_contents_unit_book_horizontal_small_pairs.h"

#include <algorithm>

#include "home/story_cell_data.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr int kColumns = 3;
constexpr Vector2 kSlotSize{300, 420};
constexpr float kSpacing = 20;

}  // namespace

void UI_ContentsUnit_Book_Horizontal_small_Pairs::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  for (UI_ContentsUnit_Book_Horizontal* unit : units) {
    if (!unit) continue;
    unit->InitAfterCreation(ui);
    unit->onClick = platform::BindToOwner<int, const std::string&>(Ref(), [this](int book_key, const std::string&) {
      // The handler is copied before the call, so it may replace onClickUnit while it runs.
      if (auto click = onClickUnit) click(book_key);
    });
  }
}

void UI_ContentsUnit_Book_Horizontal_small_Pairs::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  auto* row = dynamic_cast<StoryCellData*>(data.get());
  // A row of another type changes only index; the slots keep their former books.
  if (!row) return;
  // Four books show slots 0 to 3 and hide 4 to 8; of twelve books only the first nine appear.
  const size_t shown = std::min(row->datas.size(), units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    if (!units[i]) continue;
    units[i]->gameObject().SetActive(i < shown);
    if (i < shown) units[i]->SetData(row->datas[i]);
  }
}

void UI_ContentsUnit_Book_Horizontal_small_Pairs::ReturnCell() {
  for (UI_ContentsUnit_Book_Horizontal* unit : units)
    if (unit) unit->ResetUnit();
}

std::unique_ptr<GameObject> UI_ContentsUnit_Book_Horizontal_small_Pairs::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  // Division rounded up: (9 + 2) / 3 gives 3 rows, and ten slots would give 4. The cell then
  // measures 940 by 1300.
  constexpr int kRows = (kSlotCount + kColumns - 1) / kColumns;
  root->transform().sizeDelta = {kColumns * kSlotSize.x + (kColumns - 1) * kSpacing,
                                 kRows * kSlotSize.y + (kRows - 1) * kSpacing};
  auto* cell = root->AddComponent<UI_ContentsUnit_Book_Horizontal_small_Pairs>();
  for (int i = 0; i < kSlotCount; ++i) {
    UI_ContentsUnit_Book_Horizontal* unit =
        UI_ContentsUnit_Book_Horizontal::BuildUnder(root.get(), "Unit" + std::to_string(i));
    platform::RectTransform& rt = unit->transform();
    // Anchored at the top left, so x grows to the right and y is negative downwards: slot 5 is
    // column 2, row 1, at (640, -440).
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
    rt.anchoredPosition = {static_cast<float>(i % kColumns) * (kSlotSize.x + kSpacing),
                           -static_cast<float>(i / kColumns) * (kSlotSize.y + kSpacing)};
    rt.sizeDelta = kSlotSize;
    cell->units.push_back(unit);
  }
  return root;
}

}  // namespace UI
