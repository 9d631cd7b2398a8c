/*
 * Shows one support item's name, price and pooled picture. SetData first gives back the last
 * picture, then rents the new one, whose callback sets it only if the rental number has not
 * changed meanwhile. Initialize has to run before that, as it supplies the storage and the waiting
 * colour.
 */
#include "economy/items/ui_contents_unit_my_items_support.h"

#include <string>

#include "app/host/i_game.h"
#include "app/pools/pool_units.h"
#include "app/views/template_parts.h"
#include "content/tables/table_color.h"
#include "services/world/globals.h"

namespace UI {

void UI_ContentsUnit_MyItems_Support::Initialize(IGameUI* ui) {
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  colorImageDefault = ParseTableColor("#FAFAFA").value_or(platform::Color::White());
}

void UI_ContentsUnit_MyItems_Support::SetData(const BuyItemStructure& item) {
  ReturnImage();
  // ReturnImage clears the texture but not the tint, so the waiting colour is set again here.
  if (imgIcon) imgIcon->color = colorImageDefault;
  if (textPrice) textPrice->text = std::to_string(item.coin);
  if (textName) textName->text = item.item_nm;
  if (!imgIcon || !iWorldStorage || item.thumbnail_url.empty()) return;
  // If this rental is number 2 and the unit is then filled again, the number reaches 4, and the
  // picture for 2 is sent back.
  const int rental = ++rental_;
  iWorldStorage->RentAsync(
      Common::Globals::ImageUrl() + item.thumbnail_url, Ref(),
      [this, rental](IWorldStorage::SpriteUnit unit) {
        if (!unit) return;
        if (rental != rental_) {
          iWorldStorage->Return(unit);
          return;
        }
        poolUnit = std::move(unit);
        imgIcon->texture = poolUnit->texture;
        imgIcon->color = platform::Color::White();
      },
      kImageSize);
}

void UI_ContentsUnit_MyItems_Support::ReturnImage() {
  // Also cancels a rental still under way, since its number no longer matches.
  ++rental_;
  if (imgIcon) imgIcon->texture.reset();
  if (poolUnit && iWorldStorage) iWorldStorage->Return(poolUnit);
  poolUnit.reset();
}

void UI_ContentsUnit_MyItems_Support::OnDestroy() {
  ReturnImage();
  Base::OnDestroy();
}

platform::GameObject* UI_ContentsUnit_MyItems_Support::BuildUnder(platform::GameObject* parent, const char* name,
                                                                  platform::Vector2 place) {
  platform::GameObject* root = parts::Place(name, parent, place, {440, 360});
  auto* view = root->AddComponent<UI_ContentsUnit_MyItems_Support>();
  view->imgIcon = parts::Place("ImgIcon", root, {0, 40}, {300, 220})->AddComponent<platform::RawImage>();
  view->textName = parts::Label("TextName", root, {0, -110});
  view->textPrice = parts::Label("TextPrice", root, {0, -150});
  return root;
}

}  // namespace UI
