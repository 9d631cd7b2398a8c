/*
 * Fills one row of the energy history from a CoinHistoryCellData and builds the template for such
 * rows. The texts arrive ready from the page; the cell itself chooses the icon and its tint by
 * whether the row is an energy spending.
 */
#include "economy/history/ui_contents_unit_energy_history.h"

#include <string>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "economy/history/coin_history_cell_data.h"
#include "platform/scene/layout_element.h"

namespace UI {

namespace {

constexpr platform::Vector2 kRowSize{1000, 150};

}  // namespace

void UI_ContentsUnit_EnergyHistory::InitAfterCreation(IGameUI* ui) { LoopCellBase::InitAfterCreation(ui); }

void UI_ContentsUnit_EnergyHistory::OnUpdateScroll(int idx, const CellRow& data, IGameUI* ui) {
  index = idx;
  auto* row = dynamic_cast<CoinHistoryCellData*>(data.get());
  // A row of another type, or an empty pointer, leaves the texts and icon as they were.
  if (!row) return;
  gameObject().SetName(std::string(kTypeName) + "_" + std::to_string(idx));
  if (txtTitle) txtTitle->text = row->desc;
  if (txtDate) txtDate->text = row->date;
  if (txtAmount) txtAmount->text = row->price;
  // The UI kept by the cell comes first, and the one passed with the call is used only when the
  // cell has none.
  IGameUI* sprites = iGameUI ? iGameUI : ui;
  if (!imgIcon) return;
  if (sprites) imgIcon->sprite = sprites->GetSprite(row->isEnergyUse ? SPRITE_ENERGY : SPRITE_COIN);
  // The colour is set for both kinds: without white here, a cell that last showed an energy
  // spending would keep its tint on the coin icon.
  imgIcon->color = row->isEnergyUse ? COLOR_ENERGY : platform::Color::White();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_EnergyHistory::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  root->AddComponent<platform::LayoutElement>()->preferredHeight = kRowSize.y;
  auto* view = root->AddComponent<UI_ContentsUnit_EnergyHistory>();
  platform::GameObject* r = root.get();
  view->txtTitle = parts::Label("TxtTitle", r, {-200, 30});
  view->txtDate = parts::Label("TxtDate", r, {-200, -30});
  view->imgIcon = parts::Place("ImgIcon", r, {250, 0}, {50, 50})->AddComponent<platform::Image>();
  view->txtAmount = parts::Label("TxtAmount", r, {380, 0});
  return root;
}

}  // namespace UI
