/*
 * Shows a notice as a closed or an open card in a recycled list and handles links named in its
 * body. Taps set isOpened, LateUpdate applies it through SetHeight, and the row data remembers it
 * for the next cell that shows the row. A link listed in the terms table is requested from the
 * backend and its page pushed over the current state; other links are logged and go to the device
 * if they are web addresses.
 */
#include "account/ui_contents_unit_notice_element.h"

#include <utility>

#include "account/state_setting_web_view.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/home_requests.h"
#include "net/messages/support_messages.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/layout_element.h"
#include "services/webview/setting_webview_state_param.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;

constexpr float kWidth = 1000;
constexpr platform::Vector2 kTitlePos{-100, 20};
constexpr platform::Vector2 kDatePos{-100, -40};
constexpr platform::Vector2 kToggleSize{kWidth, UI_ContentsUnit_NoticeElement::kClosedHeight};

// The links a notice may name, and the terms page each opens.
struct TermsLink {
  std::string_view id;
  int termsType;
  const char* titleKey;
};
// Matched by exact id. The numbers are the types sent with the request and do not follow the order
// of the entries.
constexpr TermsLink kTermsLinks[] = {
    {"terms", 0, "Setting_Terms"},
    {"privacy", 2, "Setting_PersonalInfo"},
    {"payment-terms", 1, "Setting_PaymentTerms"},
    {"policy", 3, "Setting_Policy"},
};

// Searching backwards from position 0 can match only at the very start, so this is a prefix test;
// it is case-sensitive.
bool IsWebAddress(const std::string& link) { return link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0; }

}  // namespace

// Keeps what precedes the first space. Without a space the whole string is kept, so "2024-01-31"
// also gives "2024.01.31", and an empty string stays empty.
std::string UI_ContentsUnit_NoticeElement::DateText(const std::string& createDt) {
  std::string date = createDt.substr(0, createDt.find(' '));
  for (char& c : date)
    if (c == '-') c = '.';
  return date;
}

void UI_ContentsUnit_NoticeElement::Awake() {
  LoopCellBase::Awake();
  if (btnOpen) btnOpen->onClick().Subscribe(lifetime(), [this] { isOpened = true; });
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { isOpened = false; });
}

void UI_ContentsUnit_NoticeElement::OnUpdateScroll(int idx, const CellRow& data, IGameUI* ui) {
  index = idx;
  ui_ = ui;
  // Data is replaced even when the row is empty, so a reused cell does not go on writing its state
  // into the row it showed before.
  Data = data ? data->Data<NoticeDataElement>() : nullptr;
  if (!Data) return;
  isOpened = Data->isOpened;
  for (platform::Text* t : textTitle)
    if (t) t->text = Data->data.title;
  const std::string date = DateText(Data->data.create_dt);
  for (platform::Text* t : textDate)
    if (t) t->text = date;
  if (textDesc) textDesc->text = Data->data.content;
  // Lays the card out closed on first use. The row's own state is already in isOpened, so the next
  // LateUpdate reopens the card if needed.
  if (!isInit) {
    isInit = true;
    SetHeight(false);
  }
}

void UI_ContentsUnit_NoticeElement::LateUpdate() {
  if (Data) SetHeight(isOpened);
}

void UI_ContentsUnit_NoticeElement::SetHeight(bool isOpen) {
  if (orgShowObject) orgShowObject->SetActive(isOpen);
  if (orgCloseObject) orgCloseObject->SetActive(!isOpen);
  // The open card is as tall as its body makes it.
  if (backGroundOpen && textDesc)
    backGroundOpen->sizeDelta = {kWidth, kClosedHeight + textDesc->preferredHeight() + kBodyPadding};
  // A body 300 high makes the open background 160 + 300 + 60 = 520, and the row takes that height.
  // A closed card, or one without a background, is 160.
  const float height = isOpen && backGroundOpen ? backGroundOpen->sizeDelta.y : kClosedHeight;
  transform().sizeDelta = {transform().sizeDelta.x, height};
  if (layoutElmnt) layoutElmnt->preferredHeight = height;
  // Kept in the row data, since the cell itself may be showing another notice later.
  if (Data) Data->isOpened = isOpen;
}

// Fires the open button's click as a tap would, so the handler from Awake sets isOpened and the
// next LateUpdate resizes the card. A card already open stays open.
void UI_ContentsUnit_NoticeElement::ForceOpen() {
  if (btnOpen) btnOpen->onClick().OnNext();
}

void UI_ContentsUnit_NoticeElement::OnClickHyperLink(const std::string& link) {
  for (const TermsLink& terms : kTermsLinks) {
    if (terms.id != link) continue;
    // One terms request at a time: while an earlier hold lasts, further taps on terms links are
    // dropped. The callback carries its own copy of the hold.
    TapLatch::Hold hold = linkLatch_.TryHold();
    if (!hold) return;
    const std::string title = TxtMgr::Get(terms.titleKey);
    HomeRequests::ReqViewTerms(terms.termsType, platform::BindToOwner<const ViewTerms_Ack&>(
                                                    Ref(), [this, hold, title](const ViewTerms_Ack& ack) {
                                                      // Released before the checks below, so a failed
                                                      // answer also lets the link be tapped again.
                                                      hold.Release();
                                                      auto* game = dynamic_cast<IGame*>(ui_);
                                                      if (ack.result.err != 0 || !game) return;
                                                      auto param = std::make_shared<SettingWebviewStateParam>();
                                                      param->url = ack.URL;
                                                      param->pageTitle = title;
                                                      PushOverCurrent<GameState::StateSettingWebView>(*game, param);
                                                    }));
    return;
  }
  Debug::LogError("link is not managed!:" + link);
  // Only web addresses leave the app: a script or an app link in a notice opens nothing.
  if (IsWebAddress(link)) platform::Runtime::Instance().device().OpenURL(link);
}

std::unique_ptr<GameObject> UI_ContentsUnit_NoticeElement::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kToggleSize;
  auto* cell = root->AddComponent<UI_ContentsUnit_NoticeElement>();
  cell->layoutElmnt = root->AddComponent<platform::LayoutElement>();
  cell->layoutElmnt->preferredHeight = kClosedHeight;

  GameObject* closed = Place("Closed", root.get(), {}, kToggleSize);
  cell->orgCloseObject = closed;
  closed->AddComponent<platform::Image>();
  cell->btnOpen = closed->AddComponent<platform::Button>();
  cell->textTitle[0] = Label("TextTitle", closed, kTitlePos);
  cell->textDate[0] = Label("TextDate", closed, kDatePos);

  GameObject* open = Place("Opened", root.get(), {}, kToggleSize);
  cell->orgShowObject = open;
  cell->backGroundOpen = &open->transform();
  open->AddComponent<platform::Image>();
  // Only this head is the close button, so the body text below it is not part of the toggle; on
  // the closed card the whole area opens it.
  GameObject* head = Place("BtnClose", open, {0, 0}, kToggleSize);
  head->AddComponent<platform::Image>();
  cell->btnClose = head->AddComponent<platform::Button>();
  cell->textTitle[1] = Label("TextTitle", head, kTitlePos);
  cell->textDate[1] = Label("TextDate", head, kDatePos);
  cell->textDesc = Label("TextDesc", open, {0, -kClosedHeight});
  open->SetActive(false);
  return root;
}

}  // namespace UI
