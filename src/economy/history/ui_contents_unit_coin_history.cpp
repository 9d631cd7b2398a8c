/*
 * Fills one row of the coin history from a CoinHistoryCellData and builds the template that such
 * rows are made from. The page prepares the texts beforehand; only the date is reshaped here, from
 * the stored short form to the shown one.
 */
#include "economy/history/ui_contents_unit_coin_history.h"

#include <algorithm>
#include <string>

#include "app/views/template_parts.h"
#include "economy/history/coin_history_cell_data.h"
#include "platform/log/debug.h"
#include "platform/scene/layout_element.h"
#include "platform/text/format.h"

namespace UI {

namespace {

constexpr platform::Vector2 kRowSize{1000, 150};

}  // namespace

std::string UI_ContentsUnit_CoinHistory::ShownDate(const std::string& date) {
  // Dropping two characters turns 2026/12/01 into 26/12/01. The length check keeps substr from
  // throwing on an empty or one-character text.
  std::string shown = date.size() > 2 ? date.substr(2) : std::string();
  std::replace(shown.begin(), shown.end(), '/', '.');
  return shown;
}

void UI_ContentsUnit_CoinHistory::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  // The cast also gives null for an empty row pointer, so that case takes the same way out as a
  // row of another type.
  auto* row = dynamic_cast<CoinHistoryCellData*>(data.get());
  if (!row) {
    Debug::LogError(platform::text::Format("[{0}]: invalid data!", {idx}));
    return;
  }
  gameObject().SetName(std::string(kTypeName) + "_" + std::to_string(idx));
  // The mark is set both on and off, so a cell that showed a spending before does not keep it for
  // a charge.
  if (objCoin) objCoin->SetActive(row->coinUseData);
  if (txtDate) txtDate->text = ShownDate(row->date);
  if (txtDesc) txtDesc->text = row->desc;
  if (objPrice) objPrice->SetActive(!row->isAdItem);
  if (!row->isAdItem && txtPrice) txtPrice->text = row->price;
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_CoinHistory::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  root->AddComponent<platform::LayoutElement>()->preferredHeight = kRowSize.y;
  auto* view = root->AddComponent<UI_ContentsUnit_CoinHistory>();
  platform::GameObject* r = root.get();
  view->txtDate = parts::Label("TxtDate", r, {-350, 30});
  view->txtDesc = parts::Label("TxtDesc", r, {-150, -30});
  view->objPrice = parts::Place("ObjPrice", r, {350, 0}, {250, 80});
  // The coin mark and the price text are children of ObjPrice, so hiding that object for an ad
  // item hides both.
  view->objCoin = parts::Place("ObjCoin", view->objPrice, {-100, 0}, {50, 50});
  view->txtPrice = parts::Label("TxtPrice", view->objPrice, {30, 0});
  return root;
}

}  // namespace UI
