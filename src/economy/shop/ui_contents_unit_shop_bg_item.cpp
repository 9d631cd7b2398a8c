/*
 * Shows one shop item in half a row and hands it to onClick when tapped. Initialize supplies the
 * world storage that SetData needs for renting a picture, so it has to run first. SetData switches
 * between the comment and support parts; for a support item it gives back the old picture before
 * it asks for the next, and OnDestroy gives back the last one.
 */
#include "economy/shop/ui_contents_unit_shop_bg_item.h"

#include <string>

#include "app/host/i_game.h"
#include "app/pools/pool_units.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "services/world/globals.h"

namespace UI {

namespace {

constexpr platform::Vector2 kHalfSize{440, 360};
constexpr platform::Vector2 kPictureSize{300, 220};

}  // namespace

void UI_ContentsUnit_Shop_Bg_Item::Awake() {
  Base::Awake();
  if (btnBuy)
    btnBuy->onClick().Subscribe(lifetime(), [this] {
      // The tap's handler may rebuild the list: it runs from a copy.
      if (data_ && onClick) {
        // The item is copied too, because a SetData call during the handler would overwrite data_
        // under the reference.
        const TempShopItemData tapped = *data_;
        auto handler = onClick;
        handler(tapped);
      }
    });
}

void UI_ContentsUnit_Shop_Bg_Item::Initialize(IGameUI* ui) {
  iUi = ui;
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
}

// Cells are reused for other items, so the visibility of each block is set on every call, off as
// well as on.
void UI_ContentsUnit_Shop_Bg_Item::SetData(const TempShopItemData& data, bool isComment) {
  data_ = data;
  if (textName) textName->text = data.itemName;
  if (objComment) objComment->SetActive(isComment);
  if (objSupport) objSupport->SetActive(!isComment && data.itemType == eItemType::Heart);
  if (objSupportFmeticon) objSupportFmeticon->SetActive(!isComment && data.itemType == eItemType::Fmaticon);
  if (isComment) {
    const bool free = data.itemType == eItemType::AdFree;
    if (objFreeComment) objFreeComment->SetActive(free);
    if (objPayComment) objPayComment->SetActive(!free);
    if (!free && imgCommentBg) imgCommentBg->color = data.bgColor;
    // A colour's price depends on its period: the row shows the fixed "from" mark.
    if (textPrice) textPrice->text = free ? TxtMgr::Get("Free") : "18";
    return;
  }
  // The old picture goes back before anything can return early, so an item without a URL shows
  // blank instead of its predecessor's picture.
  ReturnImage();
  if (textPrice) textPrice->text = platform::text::Format("{0:#,###}", {data.price});
  platform::RawImage* picture = data.itemType == eItemType::Fmaticon ? imgSupportFmeticon : imgSupport;
  if (!picture || !iWorldStorage || data.textureURL.empty()) return;
  const int rental = ++rental_;
  iWorldStorage->RentAsync(
      Common::Globals::ImageUrl() + data.textureURL, Ref(),
      [this, rental, picture](IWorldStorage::SpriteUnit unit) {
        if (!unit) return;
        if (rental != rental_) {
          iWorldStorage->Return(unit);
          return;
        }
        poolUnit = std::move(unit);
        // The texture is read through poolUnit because unit has just been moved from. Holding
        // poolUnit keeps the rental until ReturnImage.
        picture->texture = poolUnit->texture;
      },
      kImageSize);
}

void UI_ContentsUnit_Shop_Bg_Item::ReturnImage() {
  // Raising the number here also outdates a request still under way, not only the picture already
  // held.
  ++rental_;
  if (imgSupport) imgSupport->texture.reset();
  if (imgSupportFmeticon) imgSupportFmeticon->texture.reset();
  if (poolUnit && iWorldStorage) iWorldStorage->Return(poolUnit);
  poolUnit.reset();
}

void UI_ContentsUnit_Shop_Bg_Item::OnDestroy() {
  ReturnImage();
  Base::OnDestroy();
}

platform::GameObject* UI_ContentsUnit_Shop_Bg_Item::BuildUnder(platform::GameObject* parent, const char* name,
                                                               platform::Vector2 place) {
  using platform::GameObject;
  GameObject* root = parts::Place(name, parent, place, kHalfSize);
  auto* view = root->AddComponent<UI_ContentsUnit_Shop_Bg_Item>();
  root->AddComponent<platform::Image>();
  view->btnBuy = root->AddComponent<platform::Button>();
  view->objComment = parts::Place("ObjComment", root, {0, 40}, kPictureSize);
  view->imgCommentBg = view->objComment->AddComponent<platform::Image>();
  view->objFreeComment = parts::Place("ObjFreeComment", view->objComment, {}, kPictureSize);
  view->objPayComment = parts::Place("ObjPayComment", view->objComment, {}, kPictureSize);
  view->objSupport = parts::Place("ObjSupport", root, {0, 40}, kPictureSize);
  view->imgSupport = view->objSupport->AddComponent<platform::RawImage>();
  view->objSupportFmeticon = parts::Place("ObjSupportFmeticon", root, {0, 40}, kPictureSize);
  view->imgSupportFmeticon = view->objSupportFmeticon->AddComponent<platform::RawImage>();
  view->textName = parts::Label("TextName", root, {0, -110});
  view->textPrice = parts::Label("TextPrice", root, {0, -150});
  return root;
}

}  // namespace UI
