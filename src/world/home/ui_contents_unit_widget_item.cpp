/*
 * Fills one cell from either a catalogue row or a shop package and reports taps on it to the
 * list's owner. Initialize has to come before SetData with a row, because the row's thumbnail is
 * fetched through iUI; a package's thumbnail comes from the AssetManager instead. Both paths set
 * the price badge and end in SetMainSprite, which swaps the picture and refits it. Selection is
 * not stored apart from the scene: the active flag of objSelected is the state. Parts that are
 * null are skipped, so a template may leave some out.
 */
#include "world/home/ui_contents_unit_widget_item.h"

#include <utility>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/assets/asset_manager.h"
#include "content/tables/e_widget_category.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kCellSize{300, 300};
constexpr Vector2 kThumbnailSize{260, 260};
constexpr Vector2 kBadgeSize{140, 44};
constexpr Vector2 kBadgePlace{70, -120};
constexpr Vector2 kIconSize{36, 36};
constexpr Vector2 kIconPlace{-46, 0};
constexpr Vector2 kDiscountPlace{-100, 120};

// Values of a row's pay_type. Their order matters: SetData leaves early for anything below
// kPayTypeAds, which covers free rows.
constexpr int32_t kPayTypeFree = 0;
constexpr int32_t kPayTypeAds = 1;
constexpr int32_t kPayTypeCoin = 2;

void SetActive(GameObject* part, bool isActive) {
  if (part) part->SetActive(isActive);
}

}  // namespace

void UI_ContentsUnit_WidgetItem::Awake() {
  if (btnMain) {
    // onClick is read at the time of the tap, so the owner may set or replace it after Awake, and
    // a tap without a handler does nothing.
    btnMain->onClick().Subscribe(lifetime(), [this] {
      if (onClick) onClick(this);
    });
  }
}

// Only the two badge icons get their sprites here, since they are the same for every row. With a
// null ui a row's SetData leaves the thumbnail as it is.
void UI_ContentsUnit_WidgetItem::Initialize(IGameUI* ui) {
  iUI = ui;
  if (!iUI) return;
  for (auto [part, sprite] : {std::pair{objIconCoin, "icon_widget_coin"}, std::pair{objIconAds, "icon_widget_ads"}}) {
    if (auto* image = part ? part->GetComponent<platform::Image>() : nullptr) image->sprite = iUI->GetSprite(sprite);
  }
}

// The cell is activated first, even for a null row; a null row then drops the old data and leaves
// the picture and badge as they were.
void UI_ContentsUnit_WidgetItem::SetData(std::shared_ptr<WorldWidgetData> row) {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  widgetData = std::move(row);
  if (!widgetData) return;
  const WorldWidgetData& data = *widgetData;
  const bool isImage = data.category == static_cast<int32_t>(eWidgetCategory::Image);
  // An image row without a ui_image is shown by its image; rows of other categories use ui_image
  // even when it is empty.
  const std::string_view spriteName = isImage && data.ui_image.empty() ? data.image : data.ui_image;
  if (iUI) SetMainSprite(iUI->GetSprite(std::string(spriteName)));

  // A free or paid row hides the whole badge, so the icons and price inside need no update. An
  // unpaid row with pay_type 1 shows the ads icon and no price; with pay_type 2 and price 1200 it
  // shows the coin icon and "1,200".
  SetActive(objPrice, data.pay_type != kPayTypeFree && !data.isPaid_Mod);
  if (data.isPaid_Mod || data.pay_type < kPayTypeAds) return;
  SetActive(objIconAds, data.pay_type == kPayTypeAds);
  const bool isCoin = data.pay_type == kPayTypeCoin;
  SetActive(objIconCoin, isCoin);
  if (txtPrice) {
    txtPrice->gameObject().SetActive(isCoin);
    if (isCoin) txtPrice->text = platform::text::Format("{0:N0}", data.price);
  }
}

// A package is priced in coins, so the ads icon is switched off in case the cell showed an ads row
// before. The row in widgetData is not touched.
void UI_ContentsUnit_WidgetItem::SetData(const ItemStructure& item) {
  packageItemData = item;
  SetActive(objPrice, !item.isPaid_Mod);
  if (!item.isPaid_Mod) {
    SetActive(objIconCoin, true);
    SetActive(objIconAds, false);
    if (txtPrice) {
      txtPrice->gameObject().SetActive(true);
      txtPrice->text = platform::text::Format("{0:N0}", item.coin);
    }
  }
  // The discount tag does not depend on the paid state: 30 shows "-30%", while 0 or less hides the
  // tag.
  const int32_t discount = item.property_Mod.discount;
  SetActive(objDiscount, discount > 0);
  if (txtDiscount && discount > 0) txtDiscount->text = platform::text::Format("-{0}%", discount);
  SetMainSprite(AssetManager::Instance().LoadSprite(item.thumbnail_url));
}

void UI_ContentsUnit_WidgetItem::SetSelected(bool isSelected) { SetActive(objSelected, isSelected); }

bool UI_ContentsUnit_WidgetItem::IsSelected() const { return objSelected && objSelected->activeSelf(); }

// For a catalogue row the mark is written into the shared row, so a later SetData with that row
// finds it paid. For a package only the badge changes, not the stored copy.
void UI_ContentsUnit_WidgetItem::SetPaid(bool paid) {
  if (widgetData) widgetData->isPaid_Mod = paid;
  SetActive(objPrice, !paid);
}

// Drops the data and the selection only; the thumbnail, badge, onClick and iUI stay until they are
// set again.
void UI_ContentsUnit_WidgetItem::Clear() {
  SetSelected(false);
  widgetData.reset();
  packageItemData.reset();
}

std::shared_ptr<platform::Sprite> UI_ContentsUnit_WidgetItem::MainSprite() const {
  return imgMain ? imgMain->sprite : nullptr;
}

void UI_ContentsUnit_WidgetItem::SetMainSprite(std::shared_ptr<platform::Sprite> sprite) {
  if (!sprite || !imgMain) return;
  imgMain->sprite = std::move(sprite);
  // Fitted again after each change, because the new sprite may have other proportions than the
  // last.
  if (ratioFitter) ratioFitter->SetAspectRatioFitter_FitInParent();
}

// Fills the base pointers through cell, so a derived kind can build the same parts on its own root
// and then add to them.
void UI_ContentsUnit_WidgetItem::AddCellParts(GameObject& root, UI_ContentsUnit_WidgetItem& cell) {
  root.transform().sizeDelta = kCellSize;
  GameObject* main = parts::Place("BtnMain", &root, {}, kCellSize);
  main->AddComponent<platform::Image>();
  cell.btnMain = main->AddComponent<platform::Button>();
  // The box gives the fitter a fixed 260 by 260 parent to fit the thumbnail into.
  GameObject* box = parts::Place("ThumbnailBox", main, {}, kThumbnailSize);
  GameObject* thumbnail = parts::Place("ImgMain", box, {}, kThumbnailSize);
  cell.imgMain = thumbnail->AddComponent<platform::Image>();
  cell.imgMain->raycastTarget = false;
  cell.ratioFitter = thumbnail->AddComponent<ImageAspectRatioFitter>();

  cell.objPrice = parts::Place("ObjPrice", &root, kBadgePlace, kBadgeSize);
  cell.objIconCoin = parts::Place("ObjIconCoin", cell.objPrice, kIconPlace, kIconSize);
  cell.objIconCoin->AddComponent<platform::Image>()->raycastTarget = false;
  // Shares its place with the coin icon; SetData shows at most one of the two.
  cell.objIconAds = parts::Place("ObjIconAds", cell.objPrice, kIconPlace, kIconSize);
  cell.objIconAds->AddComponent<platform::Image>()->raycastTarget = false;
  cell.txtPrice = parts::Label("TxtPrice", cell.objPrice, {20, 0});
  cell.objPrice->SetActive(false);

  cell.objSelected = parts::Place("ObjSelected", &root, {}, kCellSize);
  cell.objSelected->SetActive(false);
  cell.objDiscount = parts::Place("ObjDiscount", &root, kDiscountPlace, kBadgeSize);
  cell.txtDiscount = parts::Label("TxtDiscount", cell.objDiscount);
  cell.objDiscount->SetActive(false);
}

std::unique_ptr<GameObject> UI_ContentsUnit_WidgetItem::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  auto* cell = root->AddComponent<UI_ContentsUnit_WidgetItem>();
  AddCellParts(*root, *cell);
  return root;
}

}  // namespace UI
