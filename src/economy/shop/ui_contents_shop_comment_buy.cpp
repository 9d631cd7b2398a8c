/*
 * Fills the purchase popup's comment block: a preview signed by the buyer and up to four period
 * options, the first chosen at once. SetCommentData sets the author and hands over to SetData,
 * which ends in OnClickOption; onSelect must therefore be set before the data. The support blocks
 * reuse the preview parts and show an item picture instead. Both pictures arrive asynchronously
 * from the world storage, each with a counter that tells a late arrival from the current one, and
 * both are given back on destruction.
 */
#include "economy/shop/ui_contents_shop_comment_buy.h"

#include <cmath>
#include <string>

#include "app/host/i_game.h"
#include "app/pools/pool_units.h"
#include "app/views/template_parts.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "services/world/globals.h"

namespace UI {

namespace {

constexpr platform::Vector2 kBlockSize{1000, 1100};
constexpr platform::Vector2 kPreviewPlace{0, 350};
constexpr platform::Vector2 kPreviewSize{900, 300};
constexpr platform::Vector2 kFirstOptionPlace{0, 50};
constexpr platform::Vector2 kOptionSize{900, 130};
constexpr float kOptionStep = 150;

// Null labels are passed over, so a block that was built without some of the parts can run the
// same code.
void SetAll(const std::vector<platform::Text*>& labels, const std::string& text) {
  for (platform::Text* label : labels)
    if (label) label->text = text;
}

void SetText(platform::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void UI_Contents_Shop_Comment_Buy::Awake() {
  Base::Awake();
  SetText(txtPreviewTitle, TxtMgr::Get("Preview"));
  SetText(txtPreviewTime, TxtMgr::Get("Just_Now"));
  SetText(txtPreviewDesc, TxtMgr::Get("Preview_Comment_Item"));
  for (size_t i = 0; i < options.size(); ++i) {
    // The key is read at the click and not captured here, because SetData fills the options in
    // later. Only the index is fixed.
    if (options[i].btnSelect)
      options[i].btnSelect->onClick().Subscribe(lifetime(), [this, i] { OnClickOption(options[i].itemKey); });
  }
}

// Example: 100 coins for 30 days make 3 whole coins a day, and 200 for 90 make 2.22. 1 - 2.22 / 3
// is 0.259, so the label says 26.
std::optional<int> UI_Contents_Shop_Comment_Buy::Discount(int firstCoin, int firstPeriod, int coin, int period) {
  // Whole coins a period unit of the first option; without it, or without a period, no saving can be told.
  if (firstPeriod <= 0 || period <= 0) return std::nullopt;
  // Integer division on purpose of the rule above: 100 / 30 counts as 3, and 20 / 30 as 0, which
  // the next line turns away before it could become a divisor.
  const int perUnit = firstCoin / firstPeriod;
  if (perUnit <= 0) return std::nullopt;
  const double rate = static_cast<double>(coin) / static_cast<double>(period);
  // Adding a half before cutting off the fraction rounds to the nearest percent: 25.93 becomes
  // 26.43 and then 26.
  const int discount = static_cast<int>(std::trunc((1.0 - rate / perUnit) * 100.0 + 0.5));
  // Whole coins a unit round the first option down: an option that saves nothing would read as a negative saving.
  if (discount < 1) return std::nullopt;
  return discount;
}

// The storage is set first, since renting the buyer's picture needs it. Without a user the
// author's parts keep what they show, and the options are filled all the same.
void UI_Contents_Shop_Comment_Buy::SetCommentData(IGameUI* ui, const UserPrefs* user, const platform::Color& colour,
                                                  const std::vector<SubItemStructure>& items) {
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  // ShowSupportPicture hides the author, so the comment preview has to bring it back.
  if (imgUser) imgUser->gameObject().SetActive(true);
  if (user) {
    RentUserPicture(user->profileUrl);
    if (imgGrade && ui) imgGrade->sprite = ui->GetUserGradeSprite(user->level);
    SetText(txtLevel, platform::text::Format("Lv.{0}", {user->level}));
    SetText(txtUser, user->nickName);
  }
  SetData(colour, items);
}

void UI_Contents_Shop_Comment_Buy::SetData(const platform::Color& colour, const std::vector<SubItemStructure>& items) {
  if (imgCommentPreviewBg) {
    imgCommentPreviewBg->gameObject().SetActive(true);
    imgCommentPreviewBg->color = colour;
  }
  if (imgSupportPreviewBG) imgSupportPreviewBG->gameObject().SetActive(false);
  // An empty list changes the preview's colour only; the options, the selection and onSelect are
  // left alone.
  if (items.empty()) return;
  SetText(txtDesc, TxtMgr::Get("Alert_Item_Comment_Preview", items.front().item_nm));
  // Items past the fourth are not shown. Places past the last item are not touched, so those never
  // filled stay hidden as BuildUnder left them.
  for (size_t i = 0; i < options.size() && i < items.size(); ++i) {
    sOption& slot = options[i];
    const SubItemStructure& item = items[i];
    SetAll(slot.txtPeriod, TxtMgr::Get("Item_Period", item.period));
    SetAll(slot.txtCoin, std::to_string(item.coin));
    // The first option is the measure for the others and so has no discount of its own.
    const std::optional<int> discount =
        i == 0 ? std::nullopt : Discount(items.front().coin, items.front().period, item.coin, item.period);
    for (platform::GameObject* badge : slot.objDiscount)
      if (badge) badge->SetActive(discount.has_value());
    if (discount) SetAll(slot.txtDiscount, platform::text::Format("-{0}%", {*discount}));
    // These must be stored before OnClickOption runs below, since it finds the chosen place by its
    // key and reports the price kept here.
    slot.itemKey = item.item_key;
    slot.itemCoin = item.coin;
    slot.itemPeriod = item.period;
    if (slot.btnSelect) slot.btnSelect->gameObject().SetActive(true);
  }
  // Takes the same path as a tap, so onSelect hears of the first option without the player
  // choosing it.
  OnClickOption(items.front().item_key);
}

// A key that no option carries still becomes selectedIndex, but the price stays as it was,
// onSelect is not called and every option shows as not selected.
void UI_Contents_Shop_Comment_Buy::OnClickOption(int32_t key) {
  selectedIndex = key;
  for (const sOption& slot : options) {
    // Places not yet filled have key 0, so a key of 0 would otherwise select all of them at once.
    const bool selected = slot.itemKey == key && key != 0;
    if (selected) {
      selectedPrice = slot.itemCoin;
      if (onSelect) onSelect(key, slot.itemCoin, TxtMgr::Get("Item_Period", slot.itemPeriod));
    }
    if (slot.objSelected) slot.objSelected->SetActive(selected);
    if (slot.objNotSelected) slot.objNotSelected->SetActive(!selected);
  }
}

void UI_Contents_Shop_Comment_Buy::ShowSupportPicture(IGameUI* ui, const std::string& textureURL) {
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  if (imgCommentPreviewBg) imgCommentPreviewBg->gameObject().SetActive(false);
  if (imgSupportPreviewBG) imgSupportPreviewBG->gameObject().SetActive(true);
  // A support item's preview has no author.
  if (imgUser) imgUser->gameObject().SetActive(false);
  // Done before the checks below, so an item without a picture shows none instead of the one
  // before it.
  ReturnImage();
  if (!imgSupportPreviewBG || !iWorldStorage || textureURL.empty()) return;
  const int rental = ++rental_;
  iWorldStorage->RentAsync(
      Common::Globals::ImageUrl() + textureURL, Ref(),
      [this, rental](IWorldStorage::SpriteUnit unit) {
        if (!unit) return;
        // The picture was replaced or returned while this one was loading. Nobody holds the late
        // unit, so it goes straight back; otherwise it would stay rented.
        if (rental != rental_) {
          iWorldStorage->Return(unit);
          return;
        }
        poolUnit = std::move(unit);
        imgSupportPreviewBG->texture = poolUnit->texture;
      },
      kImageSize);
}

// The counter moves on even when nothing is held, which disowns a picture still on its way. The
// image lets go of its texture before the unit goes back, and a second call finds nothing left to
// return.
void UI_Contents_Shop_Comment_Buy::ReturnImage() {
  ++rental_;
  if (imgSupportPreviewBG) imgSupportPreviewBG->texture.reset();
  if (poolUnit && iWorldStorage) iWorldStorage->Return(poolUnit);
  poolUnit.reset();
}

// Works like the item's picture but with its own counter, so that changing one does not discard
// the other. With an empty address the loading colour stays.
void UI_Contents_Shop_Comment_Buy::RentUserPicture(const std::string& profileUrl) {
  ReturnUserPicture();
  if (!imgUser || !iWorldStorage || profileUrl.empty()) return;
  const int rental = ++userRental_;
  iWorldStorage->RentAsync(
      Common::Globals::GlobalImageUrl(profileUrl), Ref(),
      [this, rental](IWorldStorage::SpriteUnit unit) {
        if (!unit) return;
        if (rental != userRental_) {
          iWorldStorage->Return(unit);
          return;
        }
        userUnit_ = std::move(unit);
        imgUser->texture = userUnit_->texture;
        // The loading colour would tint the picture; white shows it as it is.
        imgUser->color = platform::Color::White();
      },
      kImageSize);
}

void UI_Contents_Shop_Comment_Buy::ReturnUserPicture() {
  ++userRental_;
  if (imgUser) {
    imgUser->texture.reset();
    imgUser->color = Common::Globals::IMG_LOADING_COLOR;
  }
  if (userUnit_ && iWorldStorage) iWorldStorage->Return(userUnit_);
  userUnit_.reset();
}

// Both pictures go back before the base is torn down, which ends their rents and makes later
// arrivals return themselves.
void UI_Contents_Shop_Comment_Buy::OnDestroy() {
  ReturnImage();
  ReturnUserPicture();
  Base::OnDestroy();
}

void UI_Contents_Shop_Comment_Buy::BuildPreviewParts(platform::GameObject* root) {
  using platform::GameObject;
  GameObject* preview = parts::Place("Preview", root, kPreviewPlace, kPreviewSize);
  imgCommentPreviewBg = parts::Place("ImgCommentPreviewBg", preview, {}, kPreviewSize)->AddComponent<platform::Image>();
  imgSupportPreviewBG =
      parts::Place("ImgSupportPreviewBG", preview, {}, kPreviewSize)->AddComponent<platform::RawImage>();
  // The two backgrounds lie on the same spot, so one of them is always switched off; SetData and
  // ShowSupportPicture swap them.
  imgSupportPreviewBG->gameObject().SetActive(false);
  imgUser = parts::Place("ImgUser", preview, {-380, 100}, {80, 80})->AddComponent<platform::RawImage>();
  imgUser->color = Common::Globals::IMG_LOADING_COLOR;
  imgGrade = parts::Place("ImgGrade", preview, {-330, 70}, {40, 40})->AddComponent<platform::Image>();
  txtLevel = parts::Label("TxtLevel", preview, {-300, 100});
  txtUser = parts::Label("TxtUser", preview, {-150, 100});
  txtPreviewTitle = parts::Label("TxtPreviewTitle", preview, {300, 100});
  txtPreviewTime = parts::Label("TxtPreviewTime", preview, {300, 50});
  txtPreviewDesc = parts::Label("TxtPreviewDesc", preview, {0, -30});
  txtDesc = parts::Label("TxtDesc", root, {0, 170});
}

platform::GameObject* UI_Contents_Shop_Comment_Buy::BuildUnder(platform::GameObject* parent, const char* name) {
  using platform::GameObject;
  GameObject* root = parts::Place(name, parent, {}, kBlockSize);
  auto* view = root->AddComponent<UI_Contents_Shop_Comment_Buy>();
  view->BuildPreviewParts(root);
  for (size_t i = 0; i < kOptionCount; ++i) {
    sOption& slot = view->options[i];
    const std::string optionName = "Option" + std::to_string(i);
    // The places run downwards from y 50 in steps of 150: 50, -100, -250 and -400.
    GameObject* place =
        parts::Place(optionName.c_str(), root,
                     {kFirstOptionPlace.x, kFirstOptionPlace.y - kOptionStep * static_cast<float>(i)}, kOptionSize);
    place->AddComponent<platform::Image>();
    slot.btnSelect = place->AddComponent<platform::Button>();
    slot.objSelected = parts::Place("ObjSelected", place, {-400, 0}, {60, 60});
    slot.objNotSelected = parts::Place("ObjNotSelected", place, {-400, 0}, {60, 60});
    slot.txtPeriod.push_back(parts::Label("TxtPeriod", place, {-150, 0}));
    slot.txtCoin.push_back(parts::Label("TxtCoin", place, {300, 0}));
    GameObject* discount = parts::Place("ObjDiscount", place, {100, 0}, {140, 60});
    slot.objDiscount.push_back(discount);
    slot.txtDiscount.push_back(parts::Label("TxtDiscount", discount));
    discount->SetActive(false);
    // An option place shows once an option fills it.
    place->SetActive(false);
  }
  return root;
}

}  // namespace UI
