/*
 * Runs an identity verification through a web page and claims the coin reward for it. A flow
 * object asks the backend for the page address, shows the page in the webview popup and waits for
 * its messages. Depending on the message and the type, it either reports at once or first reads
 * the user's record again and judges by that. The flow has no outside holder: the callbacks it
 * hands out keep it alive. The reward claim is a separate request that shares no state with the
 * flow.
 */
#include "services/sign_in/pass_auth.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "services/webview/ui_popup_webview.h"

namespace {

// One verification, from the page request to its last reply. Every step runs only while the caller
// and the host that shows the popup still live, with the caller ambient, so the requests it sends
// are the caller's.
class PassAuthFlow : public std::enable_shared_from_this<PassAuthFlow> {
 public:
  // The caller is whichever owner is ambient during construction, so the flow must be created
  // inside the caller's own scope.
  PassAuthFlow(IGameUI& ui, PassAuth::AuthType type, std::function<void(const std::string&)> onComplete,
               bool isWebviewClose)
      : ui_(ui),
        type_(type),
        onComplete_(std::move(onComplete)),
        isWebviewClose_(isWebviewClose),
        caller_(platform::AmbientOwner::Current()) {
    if (auto* owner = dynamic_cast<platform::Owner*>(&ui)) host_ = owner->Ref();
  }

  void Start() {
    AccountRequests::ReqPassURL(
        static_cast<int32_t>(type_),
        Guard<const PassURL_Ack&>([](PassAuthFlow& f, const PassURL_Ack& ack) { f.OnPassUrl(ack); }),
        Guard<const Http_Ack_Error&>([](PassAuthFlow& f, const Http_Ack_Error&) { f.Report(PassAuth::kFail); }));
  }

 private:
  // Wraps a step so that it holds a shared reference to the flow, which therefore lives until its
  // last pending callback is dropped. This needs the flow to be owned by a shared_ptr already, so
  // no step may be guarded from the constructor. If the caller or the host has gone, the step is
  // skipped and no outcome is reported.
  template <class... Args, class F>
  std::function<void(Args...)> Guard(F fn) {
    return [self = shared_from_this(), fn](Args... args) {
      if (!self->caller_.Alive() || !self->host_.Alive()) return;
      platform::AmbientOwner::Scope scope(self->caller_);
      fn(*self, args...);
    };
  }

  void OnPassUrl(const PassURL_Ack& ack) {
    // A refused request or an empty address has no page to show, and a page that never loads
    // would never answer.
    if (ack.result.err != 0 || ack.pass_url.empty()) {
      Debug::LogErrorFormat("PassAuth - no verification page: err:[{0}]", ack.result.err);
      Report(PassAuth::kFail);
      return;
    }
    auto* popup = ui_.ShowUI<UI::UI_Popup_Webview>();
    if (!popup) {
      Report(PassAuth::kFail);
      return;
    }
    popup->LoadURL(EWebCommand::PassAuth, ack.pass_url, {},
                   {Guard<const std::string&>([](PassAuthFlow& f, const std::string& text) { f.OnMessage(text); })});
  }

  void OnMessage(const std::string& text) {
    if (ended_) return;
    if (text == PassAuth::kCancel) {
      CloseWebView();
      return;
    }
    // With exceptions turned off, text that is not JSON gives a discarded value instead of
    // throwing.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // The page's own messages (its user agent after every load) are no outcome.
    if (parsed.is_discarded()) return;
    // A JSON null says the page is done but carries no result, so the outcome has to come from the
    // user's record.
    if (parsed.is_null()) {
      CloseWebView();
      VerifyByUserInfo(/*refreshBeforeClosing=*/true, /*disposeOnFailure=*/true);
      return;
    }
    Common_Ack result;
    // JSON that does not read as a result is ignored like other page chatter, and the page stays
    // open.
    if (!msg::ReadJson(text, result)) return;
    CloseWebView();
    if (result.err != 0) {
      Report(PassAuth::kFail);
      return;
    }
    // For this type the page's result is final; the user's record is neither read nor changed.
    if (type_ == PassAuth::AuthType::Representative) {
      if (isWebviewClose_) DisposePopup();
      Report(PassAuth::kSuccess);
      return;
    }
    VerifyByUserInfo(/*refreshBeforeClosing=*/false, /*disposeOnFailure=*/false);
  }

  // A verified user has a `di` on the backend; the refreshed record says whether this one has.
  void VerifyByUserInfo(bool refreshBeforeClosing, bool disposeOnFailure) {
    // The two flags differ by entry. After a null message the record is refreshed before the popup
    // goes, and a failed request disposes the popup whatever isWebviewClose_ says. After a result
    // with err 0 the popup goes first, and a failed request leaves it open. Example: err 0,
    // isWebviewClose_ true and a reply with a non-empty di dispose the popup, refresh the record
    // and report kSuccess; an empty di reports kFail.
    AccountRequests::ReqUserInfo(
        Guard<const UserInfo_Ack&>([refreshBeforeClosing](PassAuthFlow& f, const UserInfo_Ack& ack) {
          if (refreshBeforeClosing) f.Refresh(ack);
          if (f.isWebviewClose_) f.DisposePopup();
          if (!refreshBeforeClosing) f.Refresh(ack);
          // HasDi reads the record that Refresh has just written, so the report must come after
          // the refresh in both orders.
          f.Report(f.HasDi() ? PassAuth::kSuccess : PassAuth::kFail);
        }),
        Guard<const Http_Ack_Error&>([disposeOnFailure](PassAuthFlow& f, const Http_Ack_Error&) {
          if (disposeOnFailure) f.DisposePopup();
          f.Report(PassAuth::kFail);
        }));
  }

  // The record changes in memory only; the user key stays as it was.
  void Refresh(const UserInfo_Ack& ack) {
    auto* user = ui_.GetWorld<IWorldUser>();
    if (!user) return;
    // Without a record the balances below are still updated, but HasDi then answers false.
    if (UserPrefs* record = user->User()) {
      record->nickName = ack.nick_nm;
      record->level = ack.lv;
      record->minor = ack.minor;
      record->di = ack.di;
      record->parental_chk = ack.parental_chk;
    }
    user->SetExp(ack.exp);
    user->SetCoin(ack.coin_user);
    user->SetEnergy(ack.energy_user);
  }

  bool HasDi() {
    auto* user = ui_.GetWorld<IWorldUser>();
    return user && user->User() && !user->User()->di.empty();
  }

  // Looked up anew each time instead of being kept, because the popup may be gone between two
  // steps; callers must check for null.
  UI::UI_Popup_Webview* Popup() { return ui_.GetUILoaded<UI::UI_Popup_Webview>(); }

  // Ends the page's messages; the popup itself stays.
  void CloseWebView() {
    UI::UI_Popup_Webview* popup = Popup();
    if (!popup || !popup->wc) return;
    // The world's web view service closes the view when there is one; otherwise the view is closed
    // directly.
    if (auto* webViews = ui_.GetWorld<IWorldWebView>())
      webViews->CloseWebView(popup->wc);
    else
      popup->wc->CloseWebView();
  }

  void DisposePopup() {
    if (UI::UI_Popup_Webview* popup = Popup()) popup->Dispose(true);
  }

  void Report(const char* outcome) {
    if (ended_) return;
    // Set before the callback runs, so the caller hears one outcome at most, even if the callback
    // leads back into the flow. Later page messages are dropped by the same flag.
    ended_ = true;
    if (onComplete_) onComplete_(outcome);
  }

  // Callbacks use this reference only after Guard has checked host_.
  IGameUI& ui_;
  PassAuth::AuthType type_;
  std::function<void(const std::string&)> onComplete_;
  bool isWebviewClose_;
  platform::OwnerRef caller_;
  platform::OwnerRef host_;
  bool ended_ = false;
};

}  // namespace

void PassAuth::TryAuthentication(IGameUI* iGameUI, AuthType aType, std::function<void(const std::string&)> onComplete,
                                 bool isWebviewClose) {
  // Without a UI no page can be shown, so the failure is reported at once, before this call
  // returns.
  if (!iGameUI) {
    if (onComplete) onComplete(kFail);
    return;
  }
  // The temporary pointer ends with this statement; from then on the callbacks given to the
  // request hold the flow.
  std::make_shared<PassAuthFlow>(*iGameUI, aType, std::move(onComplete), isWebviewClose)->Start();
}

void PassAuth::ClaimReward(const platform::OwnerRef& owner, IGameUI* ui, IWorldUser* user,
                           std::function<void()> answered) {
  // Calling an empty std::function throws, so a missing callback is replaced by one that does
  // nothing.
  if (!answered) answered = [] {};
  AccountRequests::ReqPassRewardCoin(
      kRewardCoinKey,
      platform::BindToOwner<const PassReward_Ack&>(owner,
                                                   [ui, user, answered](const PassReward_Ack& ack) {
                                                     // Runs before the result is looked at, so the caller
                                                     // learns of a refusal too. With err 0 and coin 120
                                                     // the balance becomes 120, not 120 more, and the
                                                     // notice opens; with any other err neither happens.
                                                     // The ui and user pointers are captured as they are
                                                     // and must still be valid when the reply arrives.
                                                     answered();
                                                     if (ack.result.err != 0) return;
                                                     if (user) user->SetCoin(ack.coin);
                                                     if (ui)
                                                       ui->OpenPopupOnlyTitleNormal(
                                                           TxtMgr::Get("Alert_PersonalVerify_Complete"));
                                                   }),
      platform::BindToOwner<const Http_Ack_Error&>(owner, [answered](const Http_Ack_Error&) { answered(); }));
}
