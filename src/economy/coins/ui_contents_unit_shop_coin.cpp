/*
 * Shows one coin package as a cell with its icon, count, price and button. BuildUnder creates the
 * parts, Initialize gives the icon loader its storage, and SetData keeps the package's values and
 * writes the texts at once, while the icon is sized later in a callback. OnDestroy hands the icon
 * back to the loader.
 */
#include "economy/coins/ui_contents_unit_shop_coin.h"

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"

namespace UI {

namespace {

constexpr platform::Vector2 kCellSize{320, 300};

}  // namespace

void UI_ContentsUnit_Shop_Coin::Initialize(IGameUI* ui) {
  icon_.SetStorage(ui ? ui->GetWorld<IWorldStorage>() : nullptr);
}

// Negative prices also show as 0; from 1 upwards digits are grouped in threes, so 12000 gives
// 12,000 followed by the currency word.
std::string UI_ContentsUnit_Shop_Coin::PriceText(int32_t price) {
  // "#,###,###" writes nothing for 0.
  if (price < 1) return "0" + TxtMgr::Get("Currency");
  return platform::text::Format("{0:#,###,###}{1}", price, TxtMgr::Get("Currency"));
}

void UI_ContentsUnit_Shop_Coin::SetData(int32_t key, const std::string& iconName, int32_t count, int32_t price,
                                        const std::string& itemID) {
  Key = key;
  Count = count;
  Price = price;
  ItemID = itemID;
  // The size can be set only here, once the texture is known. The division is on integers, so a
  // width of 201 gives 100 and a side of 1 gives 0.
  icon_.Load(icon, iconName, Ref(), kIconMaxSize, [this] {
    if (!icon || !icon->texture) return;
    // The pictures are drawn at twice the size they are shown.
    icon->transform().sizeDelta = {static_cast<float>(icon->texture->width / 2),
                                   static_cast<float>(icon->texture->height / 2)};
  });
  if (textCount) textCount->text = TxtMgr::Get("Count_value", count);
  if (textPrice) textPrice->text = PriceText(price);
}

void UI_ContentsUnit_Shop_Coin::OnDestroy() { icon_.Return(icon); }

UI_ContentsUnit_Shop_Coin* UI_ContentsUnit_Shop_Coin::BuildUnder(platform::GameObject* parent, const char* name,
                                                                 float x) {
  platform::GameObject* root = parts::Place(name, parent, {x, 0}, kCellSize);
  auto* cell = root->AddComponent<UI_ContentsUnit_Shop_Coin>();
  platform::GameObject* button = parts::Place("BtnMain", root, {}, kCellSize);
  button->AddComponent<platform::Image>();
  cell->btnMain = button->AddComponent<platform::Button>();
  cell->icon = parts::Place("Icon", root, {0, 50}, {100, 100})->AddComponent<platform::RawImage>();
  cell->textCount = parts::Label("TextCount", root, {0, -40});
  cell->textPrice = parts::Label("TextPrice", root, {0, -100});
  return cell;
}

}  // namespace UI
