/*
 * Wires and fills one row of two coin cells, both of which exist from the template on. Initialize
 * must come before the data calls: it hooks up the taps and hides the right cell, and filling that
 * cell is what shows it again. A tap reads the cell's stored package and passes it to onClickUnit.
 */
#include "economy/coins/ui_contents_unit_shop_coin_pair.h"

#include "app/views/template_parts.h"
#include "economy/coins/ui_contents_unit_shop_coin.h"

namespace UI {

namespace {

constexpr float kRowHeight = 320;
constexpr float kHalfOffset = 170;

}  // namespace

void UI_ContentsUnit_Shop_Coin_Pair::Initialize(IGameUI* ui) {
  for (UI_ContentsUnit_Shop_Coin* cell : {coinLeft, coinRight}) {
    if (!cell) continue;
    cell->Initialize(ui);
    // The wired_ flag keeps a second Initialize from adding another handler, which would report
    // one tap twice.
    if (!wired_ && cell->btnMain) cell->btnMain->onClick().Subscribe(lifetime(), [this, cell] { Click(cell); });
  }
  wired_ = true;
  if (coinRight) coinRight->gameObject().SetActive(false);
}

void UI_ContentsUnit_Shop_Coin_Pair::Click(const UI_ContentsUnit_Shop_Coin* cell) {
  if (onClickUnit) onClickUnit(cell->Key, cell->Count, cell->Price, cell->ItemID);
}

void UI_ContentsUnit_Shop_Coin_Pair::SetLeftData(int32_t key, const std::string& iconName, int32_t count, int32_t price,
                                                 const std::string& itemID) {
  if (coinLeft) coinLeft->SetData(key, iconName, count, price, itemID);
}

void UI_ContentsUnit_Shop_Coin_Pair::SetRigntData(int32_t key, const std::string& iconName, int32_t count,
                                                  int32_t price, const std::string& itemID) {
  if (!coinRight) return;
  coinRight->gameObject().SetActive(true);
  coinRight->SetData(key, iconName, count, price, itemID);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Shop_Coin_Pair::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {0, kRowHeight};
  auto* pair = root->AddComponent<UI_ContentsUnit_Shop_Coin_Pair>();
  pair->coinLeft = UI_ContentsUnit_Shop_Coin::BuildUnder(root.get(), "CoinLeft", -kHalfOffset);
  // The cells sit at x -170 and 170, so 340 apart.
  pair->coinRight = UI_ContentsUnit_Shop_Coin::BuildUnder(root.get(), "CoinRight", kHalfOffset);
  return root;
}

}  // namespace UI
