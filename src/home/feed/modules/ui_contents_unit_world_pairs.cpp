/*
 * Spreads one list row over a fixed line of world cards. Each card's tap is passed on through the
 * cell's onClickUnit, and each scroll update either fills a card or empties it. Returning the cell
 * returns its cards too.
 */
#include "home/feed/modules/ui_contents_unit_world_pairs.h"

#include <algorithm>
#include <optional>
#include <string>

#include "home/feed/modules/world_pairs_cell_data.h"

namespace UI {

void UI_ContentsUnit_World_Pairs::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  for (auto* unit : units) {
    if (!unit) continue;
    unit->InitAfterCreation(ui);
    unit->onClick = [this](int world_key) {
      // onClickUnit is read at the moment of the tap, so the owner may set or replace it after the
      // cell was initialised.
      if (onClickUnit) onClickUnit(world_key);
    };
  }
}

void UI_ContentsUnit_World_Pairs::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  auto* row = dynamic_cast<const WorldPairsCellData*>(data.get());
  if (!row) return;
  index = idx;
  // A row of three worlds on five cards fills cards 0 to 2 and gives cards 3 and 4 no data; worlds
  // beyond the last card are left out.
  const size_t shown = std::min(row->datas.size(), units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    if (!units[i]) continue;
    if (i < shown)
      units[i]->SetData(row->datas[i]);
    else
      units[i]->SetData(std::nullopt);
  }
}

void UI_ContentsUnit_World_Pairs::ReturnCell() {
  for (auto* unit : units)
    if (unit) unit->ReturnCell();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Pairs::BuildTemplate() {
  constexpr platform::Vector2 card = UI_ContentsUnit_World::kSize;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  const float width = card.x * kSlotCount + kSpacing * (kSlotCount - 1);
  root->transform().sizeDelta = {width + kSpacing, card.y};
  auto* view = root->AddComponent<UI_ContentsUnit_World_Pairs>();
  for (int i = 0; i < kSlotCount; ++i) {
    auto* unit = UI_ContentsUnit_World::BuildUnder(root.get(), "Unit" + std::to_string(i + 1));
    // The first centre lies half a card in from the left end, and each next one is a card plus a
    // gap further. With five cards the third lands at 0.
    unit->transform().anchoredPosition = {-width / 2 + card.x / 2 + i * (card.x + kSpacing), 0};
    view->units.push_back(unit);
  }
  return root;
}

}  // namespace UI
