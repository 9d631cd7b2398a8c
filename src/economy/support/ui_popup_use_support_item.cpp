/*
 * Runs the popup that spends a support item on a writer. SetData picks one of two preview units by
 * item type and hands it two callbacks, one to switch the send button and one to deliver the
 * message. A tap on the button goes to that unit's OnClickSend, and the message comes back through
 * OnButtonClickAction, which starts JobSend under sendLatch_. A successful send, the confirmation
 * and the Escape key all end in Close, which goes through the top bar.
 */
#include "economy/support/ui_popup_use_support_item.h"

#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/state_messages.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/support/ui_contents_unit_support_preview_fmeticon.h"
#include "economy/support/ui_contents_unit_support_preview_textbox.h"
#include "net/home_requests.h"
#include "net/request_result.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"

namespace UI {

namespace {
// Start height of the opening slide: the popup moves from y -1920 up to 0 within kTweenSeconds.
constexpr float kSlideFrom = -1920;
constexpr float kSendBarHeight = 160;
}  // namespace

void UI_Popup_Use_SupportItem::Awake() {
  Base::Awake();
  if (textSend) textSend->text = TxtMgr::Get("Title_Use_SupportItem");
  if (btnSend)
    btnSend->onClick().Subscribe(lifetime(), [this] {
      // The type is read at the time of the tap, so this one subscription serves whichever item
      // SetData stored last.
      if (data.item_type == kFmaticon && fmeticonUnit) fmeticonUnit->OnClickSend();
      if (data.item_type == kHeart && heartUnit) heartUnit->OnClickSend();
    });
}

void UI_Popup_Use_SupportItem::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topBar) {
    topBar->Initialize(ui);
    topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Title_Use_SupportItem"), true);
  }
  // Without a UI host both worlds are passed on as null.
  auto* storage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  auto* user = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  if (heartUnit) heartUnit->SetWorld(storage, user);
  if (fmeticonUnit) fmeticonUnit->SetWorld(storage, user);
}

void UI_Popup_Use_SupportItem::SetData(const BuyItemStructure& item, int32_t writerKey, const std::string& writerName) {
  data = item;
  // Kept for JobSend, which needs the receiver long after this call has returned.
  writerUserKey = writerKey;
  const platform::OwnerRef self = Ref();
  // The units hold these callbacks, so they are bound to this popup's owner reference and not to a
  // bare pointer.
  auto bind = [this, &self](auto* unit) {
    unit->SetActiveSendButton = platform::BindToOwner<bool>(self, [this](bool on) { SetActiveSendButton(on); });
    unit->OnClickSendButton = platform::BindToOwner<const std::string&>(
        self, [this](const std::string& message) { OnButtonClickAction(message); });
  };
  // Type 4 shows fmeticonUnit and hides heartUnit, type 3 does the reverse. Any other type leaves
  // both units as they were.
  if (item.item_type == kFmaticon) {
    if (heartUnit) heartUnit->gameObject().SetActive(false);
    if (!fmeticonUnit) return;
    fmeticonUnit->gameObject().SetActive(true);
    // Bound before the unit's SetData, so that a callback made while the unit fills itself already
    // reaches this popup.
    bind(fmeticonUnit);
    fmeticonUnit->SetData(item, writerName);
  } else if (item.item_type == kHeart) {
    if (fmeticonUnit) fmeticonUnit->gameObject().SetActive(false);
    if (!heartUnit) return;
    heartUnit->gameObject().SetActive(true);
    bind(heartUnit);
    heartUnit->SetData(item, writerName);
  }
}

void UI_Popup_Use_SupportItem::SetActiveSendButton(bool active) {
  // The two backgrounds are opposites, so exactly one of them shows, and it agrees with whether
  // the button takes taps.
  if (objSendBgOn) objSendBgOn->SetActive(active);
  if (objSendBgOff) objSendBgOff->SetActive(!active);
  if (btnSend) btnSend->interactable = active;
}

void UI_Popup_Use_SupportItem::OnButtonClickAction(const std::string& message) {
  // One support at a time: a second tap while it is out sends nothing.
  if (auto send = sendLatch_.Guard(JobSend(message))) StartRoutine(std::move(*send));
}

// The message is taken by value because the routine outlives the caller's string while it waits
// for the server.
platform::Routine UI_Popup_Use_SupportItem::JobSend(std::string message) {
  // A refusal is told by the common error; the popup stays as it was, the message typed included.
  const auto sent = co_await Ask(&HomeRequests::ReqUseSupportItem, data.itembuy_key, writerUserKey, message);
  if (!sent) co_return;
  // Reached only after a success, since a refused send has returned above.
  sendLatch_.Close();
  // Sent before the confirmation opens, so the item lists need not wait for the user to dismiss
  // it.
  if (iGameState) iGameState->SendMessage(RefreshMessage(eRefreshType::SupportItemList), true);
  auto* done = iGameUI ? iGameUI->OpenPopupNormal(TxtMgr::Get("Alert_Support_Success"),
                                                  TxtMgr::Get("Alert_Support_Success_Desc"))
                       : nullptr;
  // With no confirmation to wait for, the popup closes at once.
  if (!done) {
    Close();
    co_return;
  }
  // Whatever the answer to the confirmation, this popup closes with it.
  done->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult) { Close(); });
}

void UI_Popup_Use_SupportItem::Close() {
  // Without a top bar, or with no close action set on it, nothing happens.
  if (topBar && topBar->onClose) topBar->onClose();
}

void UI_Popup_Use_SupportItem::Update() {
  if (!gameObject().activeInHierarchy() || !iGameUI) return;
  if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  // Only the front popup reacts, so Escape on a confirmation lying above does not close this one
  // too.
  if (iGameUI->IsFrontPopup(kName, &gameObject())) Close();
}

std::unique_ptr<platform::GameObject> UI_Popup_Use_SupportItem::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  ViewObjectExtensions::GetOrAddTweenPosition(*root, {0, kSlideFrom, 0}, {0, 0, 0}, kTweenSeconds);
  auto* view = root->AddComponent<UI_Popup_Use_SupportItem>();
  platform::GameObject* r = root.get();
  view->heartUnit =
      UI_ContentsUnit_Support_Preview_Textbox::BuildUnder(r)->GetComponent<UI_ContentsUnit_Support_Preview_Textbox>();
  view->fmeticonUnit =
      UI_ContentsUnit_Support_Preview_Fmeticon::BuildUnder(r)->GetComponent<UI_ContentsUnit_Support_Preview_Fmeticon>();
  platform::GameObject* send = platform::GameObject::Create("BtnSend", r);
  platform::RectTransform& rt = send->transform();
  // Anchors and pivot on the bottom edge give a bar as wide as the popup and 160 high.
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 0};
  rt.pivot = {0.5f, 0};
  rt.sizeDelta = {0, kSendBarHeight};
  send->AddComponent<platform::Image>();
  view->btnSend = send->AddComponent<platform::Button>();
  view->objSendBgOn = platform::GameObject::Create("ObjSendBgOn", send);
  view->objSendBgOn->transform().Stretch();
  // The backgrounds ignore touches, which leaves the taps to the button's own image on the parent.
  view->objSendBgOn->AddComponent<platform::Image>()->raycastTarget = false;
  view->objSendBgOff = platform::GameObject::Create("ObjSendBgOff", send);
  view->objSendBgOff->transform().Stretch();
  view->objSendBgOff->AddComponent<platform::Image>()->raycastTarget = false;
  // The off background shows first, until a unit reports that there is something to send.
  view->objSendBgOn->SetActive(false);
  view->textSend = parts::Label("TextSend", send);
  view->topBar = UI_Contents_TotalDepthMenu::BuildUnder(r, "TopBar");
  return root;
}

}  // namespace UI
