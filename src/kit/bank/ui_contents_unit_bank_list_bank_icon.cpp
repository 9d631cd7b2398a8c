/*
 * Shows one bank and turns a tap on it into a call with the bank's key. SetIcon keeps the key and
 * the storage, then has SetImage swap the picture; the tap handler reads the key and the callback
 * only when the tap comes, so a refilled icon needs no new subscription.
 */
#include "kit/bank/ui_contents_unit_bank_list_bank_icon.h"

#include <utility>

#include "app/views/template_parts.h"
#include "net/messages/writer_income_messages.h"

namespace UI {

namespace {

constexpr platform::Vector2 kIconSize{200, 200};
constexpr platform::Vector2 kPictureSize{120, 120};

}  // namespace

void UI_ContentsUnit_BankList_BankIcon::SetActive(bool active) {
  gameObject().SetActive(active);
  if (objIconRoot) objIconRoot->SetActive(active);
  if (txtName) txtName->gameObject().SetActive(active);
  if (btnIcon) btnIcon->interactable = active;
}

void UI_ContentsUnit_BankList_BankIcon::SetIcon(IWorldStorage* storage, const BankListStructure& record) {
  // Must be set before SetImage below, which loads through storage_.
  storage_ = storage;
  bankKey_ = record.bank_key;
  if (txtName) txtName->text = record.bank_nm;
  SetImage(record.img_url);
}

void UI_ContentsUnit_BankList_BankIcon::SetImage(const std::string& url) {
  // Return comes before the empty check, so a record without a url also gives up the picture
  // loaded for the one before it.
  icon_.Return();
  if (url.empty()) return;
  icon_.Load(storage_, imgIcon, url, kMaxImageSize, false);
}

void UI_ContentsUnit_BankList_BankIcon::SetButtonCallback(std::function<void(int32_t)> onClick) {
  onClick_ = std::move(onClick);
  // Later calls only replace onClick_: a second subscription would report one tap twice. Without a
  // button bound_ stays false, so a later call can still subscribe.
  if (bound_ || !btnIcon) return;
  bound_ = true;
  // A hidden icon's button is disabled: a tap on it does nothing.
  btnIcon->onClick().Subscribe(lifetime(), [this] {
    // The key is -1 until SetIcon runs, so an unfilled icon reports nothing, while key 0 is
    // reported.
    if (onClick_ && btnIcon->interactable && bankKey_ >= 0) onClick_(bankKey_);
  });
}

void UI_ContentsUnit_BankList_BankIcon::OnDestroy() {
  icon_.Return();
  Base::OnDestroy();
}

UI_ContentsUnit_BankList_BankIcon* UI_ContentsUnit_BankList_BankIcon::BuildUnder(platform::GameObject* parent,
                                                                                 const char* name,
                                                                                 platform::Vector2 pos) {
  platform::GameObject* go = parts::Place(name, parent, pos, kIconSize);
  go->AddComponent<platform::Image>();
  auto* icon = go->AddComponent<UI_ContentsUnit_BankList_BankIcon>();
  icon->btnIcon = go->AddComponent<platform::Button>();
  icon->objIconRoot = parts::Place("IconRoot", go, {0, 30}, kPictureSize);
  icon->imgIcon = icon->objIconRoot->AddComponent<platform::RawImage>();
  icon->txtName = parts::Label("TextName", go, {0, -70});
  return icon;
}

}  // namespace UI
