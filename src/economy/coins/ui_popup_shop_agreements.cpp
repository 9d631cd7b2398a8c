/*
 * Collects what a coin purchase needs: both agreements and, for a user without recorded parental
 * consent, a representative's verification and email address. Toggle changes, the end of an email
 * edit and a successful verification lead to CheckInput, which enables the purchase button.
 * Purchase then checks the address, has the backend send the mail and reads the user's consent
 * back. Close passes the outcome to onClose and leaves the popup standing, while Hide slides it
 * away, destroys it and reports false.
 */
#include "economy/coins/ui_popup_shop_agreements.h"

#include <algorithm>
#include <cctype>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/views/template_parts.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/http_connector.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/text/regex.h"
#include "services/sign_in/pass_auth.h"

namespace UI {

namespace {

constexpr float kSlideSeconds = 0.25f;

// An empty string counts as blank, since all_of holds for no elements. The unsigned char matters:
// isspace is undefined for negative values, which the bytes of non-ASCII text can be where char is
// signed.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void SetShown(platform::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

// The agreements are needed in each case. With consent recorded they are enough, and the email may
// stay empty; without it, verification in this popup and a non-blank email are needed too.
bool UI_Popup_Shop_Agreements::PurchaseAllowed(bool consentRecorded, bool verifiedHere, bool bothAgreed,
                                               const std::string& email) {
  if (!bothAgreed) return false;
  if (consentRecorded) return true;
  return verifiedHere && !IsBlank(email);
}

bool UI_Popup_Shop_Agreements::IsEmailAccepted(const std::string& email) {
  // Compiled once, on the first call, and kept. Should the pattern fail to compile, no address is
  // accepted.
  static const platform::Result<platform::text::Regex> pattern = platform::text::Regex::Compile(kEmailPattern);
  return pattern && pattern->Search(email);
}

void UI_Popup_Shop_Agreements::Awake() {
  Base::Awake();
  if (btnPurchase) btnPurchase->interactable = false;
  SetShown(objPass[0], true);
  SetShown(objPass[1], false);
  if (topBar) topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
}

void UI_Popup_Shop_Agreements::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser_ = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  const UserPrefs* user = iUser_ ? iUser_->User() : nullptr;
  // A snapshot from when the popup was created; with no user it is false, and the verification
  // part is shown.
  parental_chk = user && user->parental_chk != 0;
  if (topBar) {
    topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Popup_Shop_Agreements_Title"), true);
    topBar->onClose = platform::BindToOwner<>(Ref(), [this] { Close(false); });
  }
  if (btnPass)
    btnPass->onClick().Subscribe(lifetime(), [this] {
      PassAuth::TryAuthentication(
          iGameUI, PassAuth::AuthType::Representative,
          platform::BindToOwner<const std::string&>(Ref(), [this](const std::string& r) { OnVerification(r); }), true);
    });
  for (platform::Toggle* toggle : {toggleAgree1, toggleAgree2})
    if (toggle) toggle->onValueChanged().Subscribe(lifetime(), [this](const bool&) { CheckInput(); });
  if (inputEmail) inputEmail->OnEndEdit().Subscribe(lifetime(), [this](const std::string&) { CheckInput(); });
  if (btnPurchase) btnPurchase->onClick().Subscribe(lifetime(), [this] { OnClickPurchase(); });
  SetShown(objNotice, true);
  SetShown(objAuth, !parental_chk);
  // The back key, while this popup is the front one, slides it away.
  lifetime().Add(platform::Runtime::Instance().AddFrameHook(platform::BindToOwner<>(Ref(), [this] {
    if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape) || !iGameUI) return;
    // The front check keeps one press of the back key from also closing this popup when another
    // one lies above it.
    if (iGameUI->IsFrontPopup(UIHeader::EName::UI_Popup_Shop_Agreements, &gameObject())) Hide();
  })));
}

void UI_Popup_Shop_Agreements::Show() {
  Base::Show();
  StartRoutine(Play_TP(ETweenDirection::Bottom_Top, kSlideSeconds, true));
}

void UI_Popup_Shop_Agreements::Hide() {
  // The flag stays set, so further presses during the slide cannot start a second hide and report
  // the close twice.
  if (hiding_) return;
  hiding_ = true;
  if (iGame) iGame->SurrogateMono().StartRoutine(JobHide());
}

platform::Routine UI_Popup_Shop_Agreements::JobHide() {
  platform::ObjectRef self(&gameObject());
  co_await PlayReverse_TP(true);
  if (!self) co_return;
  // Copied before DestroyUI, which may take the member with it. The caller is told last, when the
  // popup is already out of the way.
  std::function<void(bool)> closed = onClose;
  gameObject().SetActive(false);
  if (iGameUI) iGameUI->DestroyUI(this);
  if (closed) closed(false);
}

void UI_Popup_Shop_Agreements::Close(bool result) {
  if (onClose) onClose(result);
}

void UI_Popup_Shop_Agreements::OnVerification(const std::string& result) {
  // Success locks the button, so verification is done once per popup. A failure shows a notice and
  // leaves the button usable; any other result changes nothing.
  if (result == PassAuth::kSuccess) {
    isCompleteAuth = true;
    if (btnPass) btnPass->interactable = false;
    SetShown(objPass[0], false);
    SetShown(objPass[1], true);
    CheckInput();
  } else if (result == PassAuth::kFail) {
    if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Faile_Legal_Representative"));
  }
}

// Tests that the email is not blank, not its form; that is left to Purchase, so the button can be
// on for an address that is then refused. Of the two button backgrounds, index 0 is shown while
// purchase is off and index 1 while it is on.
void UI_Popup_Shop_Agreements::CheckInput() {
  const bool allowed = PurchaseAllowed(parental_chk, isCompleteAuth,
                                       toggleAgree1 && toggleAgree1->isOn() && toggleAgree2 && toggleAgree2->isOn(),
                                       inputEmail ? inputEmail->text() : std::string());
  if (btnPurchase) btnPurchase->interactable = allowed;
  SetShown(objPurchaseBG[0], !allowed);
  SetShown(objPurchaseBG[1], allowed);
}

void UI_Popup_Shop_Agreements::OnClickPurchase() {
  // The latch drops a second press while the requests of the first are still running.
  if (auto step = purchaseLatch_.Guard(Purchase())) StartRoutine(std::move(*step));
}

platform::Routine UI_Popup_Shop_Agreements::Purchase() {
  const std::string email = inputEmail ? inputEmail->text() : std::string();
  if (!parental_chk && !IsEmailAccepted(email)) {
    if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Email_Format_Error"));
    co_return;
  }
  UserPrefs* user = iUser_ ? iUser_->User() : nullptr;
  // Reads the user's present value, not the snapshot, so consent recorded since the popup opened
  // skips the requests.
  if (user && user->parental_chk == 0) {
    const auto sent = co_await HttpConnector::Instance().Await(&AccountRequests::ReqParentEmail, email);
    if (!sent.ok()) {
      if (auto* popup =
              iGameUI ? iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Faile_Legal_Representative")) : nullptr) {
        // The close waits until the user has answered the notice. If the notice cannot be opened,
        // the popup reports false at once, so the caller gets its answer either way.
        popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult) { Close(false); });
      } else {
        Close(false);
      }
      co_return;
    }
    // Leaves the popup open without a result, so the user can try again.
    if (sent.reply->result.err != 0) co_return;
    const auto info = co_await HttpConnector::Instance().Await(&AccountRequests::ReqUserInfo);
    if (!info.ok()) {
      Close(false);
      co_return;
    }
    // Fetched again because the pointer from before the two requests may no longer be valid.
    user = iUser_ ? iUser_->User() : nullptr;
    if (user) {
      user->nickName = info.reply->nick_nm;
      user->level = info.reply->lv;
      user->minor = info.reply->minor;
      user->di = info.reply->di;
      user->parental_chk = info.reply->parental_chk;
    }
    if (iUser_) {
      iUser_->SetExp(info.reply->exp);
      iUser_->SetCoin(info.reply->coin_user);
      iUser_->SetEnergy(info.reply->energy_user);
    }
    // The backend's fresh value decides, not the fact that the mail was sent: a parental_chk still
    // at 0 reports false.
    Close(info.reply->parental_chk != 0);
    co_return;
  }
  // Reached without a request when consent is already recorded. The toggles are read again here,
  // so the result does not rest on the button's state alone.
  if (toggleAgree1 && toggleAgree1->isOn() && toggleAgree2 && toggleAgree2->isOn()) {
    Close(true);
    co_return;
  }
  if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Agreement_Term"));
  Close(false);
}

void UI_Popup_Shop_Agreements::ScrollToTop() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

std::unique_ptr<platform::GameObject> UI_Popup_Shop_Agreements::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* popup = root->AddComponent<UI_Popup_Shop_Agreements>();
  popup->topBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  GameObject* scroll = parts::Place("Scroll", root.get(), {0, -60}, {720, 1000});
  popup->scrollRect = scroll->AddComponent<platform::ScrollRect>();
  GameObject* body = parts::Place("Body", scroll, {}, {720, 1000});
  popup->scrollRect->SetContent(body);
  popup->objNotice = parts::Place("ObjNotice", body, {0, 400}, {680, 120});
  popup->objAuth = parts::Place("ObjAuth", body, {0, 180}, {680, 300});
  // The button and the email field both hang under objAuth, so hiding that one object removes the
  // whole verification part.
  GameObject* pass = parts::Place("BtnPass", popup->objAuth, {0, 80}, {400, 90});
  pass->AddComponent<platform::Image>();
  popup->btnPass = pass->AddComponent<platform::Button>();
  // The two faces cover the same area of the button; Awake shows the first and a successful
  // verification swaps them.
  popup->objPass[0] = parts::Place("ObjPassBefore", pass, {}, {400, 90});
  popup->objPass[1] = parts::Place("ObjPassDone", pass, {}, {400, 90});
  GameObject* email = parts::Place("InputEmail", popup->objAuth, {0, -60}, {600, 90});
  email->AddComponent<platform::Image>();
  popup->inputEmail = email->AddComponent<platform::InputField>();
  auto toggle = [&](const char* name, float y) {
    GameObject* go = parts::Place(name, body, {0, y}, {600, 90});
    go->AddComponent<platform::Image>();
    // No toggle group here, unlike a choice between options: both agreements must be able to be on
    // together.
    return go->AddComponent<platform::Toggle>();
  };
  popup->toggleAgree1 = toggle("ToggleAgree1", -60);
  popup->toggleAgree2 = toggle("ToggleAgree2", -170);
  // Placed under the root, so it stays visible while the agreements scroll.
  GameObject* purchase = parts::Place("BtnPurchase", root.get(), {0, -560}, {600, 110});
  purchase->AddComponent<platform::Image>();
  popup->btnPurchase = purchase->AddComponent<platform::Button>();
  popup->objPurchaseBG[0] = parts::Place("ObjPurchaseOff", purchase, {}, {600, 110});
  popup->objPurchaseBG[1] = parts::Place("ObjPurchaseOn", purchase, {}, {600, 110});
  return root;
}

}  // namespace UI
