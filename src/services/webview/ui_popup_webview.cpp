#include "services/webview/ui_popup_webview.h"

#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "net/pelko_network.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/scene/tween/tween.h"

namespace UI {

namespace {

constexpr platform::Vector2 kBackButtonSize{120, 120};
constexpr platform::Vector2 kBackButtonPosition{-460, -75};
constexpr const char* kBlankPath = "/blank";

}  // namespace

std::string UI_Popup_Webview::BlankUrl() { return PelkoNetwork::Transaction::SERVER_ADDRESS + kBlankPath; }

void UI_Popup_Webview::InitAfterCreation(IGameUI* ui) {
  UI_Webview::InitAfterCreation(ui);
  hiding_ = false;
}

void UI_Popup_Webview::Show() {
  UI_Webview::Show();
  if (isActiveAndEnabled()) StartRoutine(JobShow());
}

platform::Routine UI_Popup_Webview::JobShow() {
  platform::Vector3 start;
  Warp(ETweenDirection::Bottom_Top, start);
  auto* tween = Extensions::GetOrAddTweenPosition(gameObject(), start, {0, 0, 0}, kSlideSeconds);
  co_await platform::NextFrame();
  // The native view keeps its place: it stands below the bar from the start.
  co_await Play_Tween(tween, true);
}

void UI_Popup_Webview::Hide() {
  if (hiding_ || disposedValue) return;
  hiding_ = true;
  if (!isActiveAndEnabled()) {
    Base::Hide();
    Dispose(true);
    return;
  }
  StartRoutine(JobHide());
}

platform::Routine UI_Popup_Webview::JobHide() {
  co_await PlayReverse_TP(true);
  Base::Hide();
  Dispose(true);
}

void UI_Popup_Webview::Dispose(bool disposing) {
  if (disposedValue) return;
  backKeyWatch_.Stop();
  backButtonWatch_.Dispose();
  actions_.clear();
  UI_Webview::Dispose(disposing);
  if (IGameUI* host = Host()) host->DestroyUI(this);
}

void UI_Popup_Webview::LoadURL(EWebCommand cmd, const std::string& url, const Params&, Actions actions) {
  if (disposedValue) return;
  cmd_ = cmd;
  actions_ = actions;

  // The back button leaves, once per opening.
  backButtonWatch_.Dispose();
  if (btnBack) {
    backButtonWatch_ = btnBack->onClick().Subscribe(lifetime(), [this] {
      if (!isActiveAndEnabled()) return;
      backButtonWatch_.Dispose();
      if (IGameUI* host = Host()) host->HideLoadingUI();
      CancelPayment();
      Hide();
    });
  }

  // A popup that slides out passes no more results on: the page posts its answer every frame,
  // and its caller has already acted on the first.
  Actions guarded = actions;
  if (!guarded.empty() && guarded[0]) {
    guarded[0] = [this, result = guarded[0]](const std::string& text) {
      if (!hiding_) result(text);
    };
  }
  OpenController(cmd, guarded);
  if (wc) {
    // The page lies below the bar.
    wc->SetMargins(0, ToScreenPixels(topHeight), 0, 0);
    wc->LoadUrl(url);
  }
  Initialize();
  // The back key closes at once, without the slide.
  backKeyWatch_.Stop();
  if (isActiveAndEnabled()) backKeyWatch_ = StartRoutine(WatchBackKey());
}

void UI_Popup_Webview::MoveURL(EWebCommand cmd, const std::string& url, const Params& param, Actions actions) {
  // The blank page reports "Success" from its second frame on; its close clears the cookies the
  // requested page would otherwise see.
  Actions next{[this, cmd, url, param, actions](const std::string&) { LoadURL(cmd, url, param, actions); }};
  LoadURL(EWebCommand::Empty, BlankUrl(), {}, next);
}

platform::Routine UI_Popup_Webview::WatchBackKey() {
  co_await platform::Runtime::Instance().input().NextKeyDown(platform::KeyCode::Escape);
  // The cover shown for the page would otherwise stay once the page is gone.
  if (IGameUI* host = Host()) host->HideLoadingUI();
  CancelPayment();
  Dispose(true);
}

void UI_Popup_Webview::CancelPayment() {
  if (cmd_ != EWebCommand::TossPurchase || actions_.empty() || !actions_[0]) return;
  auto cancel = actions_[0];
  cancel("Cancel");
}

std::unique_ptr<platform::GameObject> UI_Popup_Webview::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Popup_Webview>();
  view->topHeight = kTopHeight;
  platform::GameObject* bar = platform::GameObject::Create("TopBar", root.get());
  bar->transform().anchorMin = {0, 1};
  bar->transform().anchorMax = {1, 1};
  bar->transform().pivot = {0.5f, 1};
  bar->transform().sizeDelta = {0, kTopHeight};
  bar->AddComponent<platform::Image>();
  platform::GameObject* back = platform::GameObject::Create("BtnBack", bar);
  back->transform().sizeDelta = kBackButtonSize;
  back->transform().anchoredPosition = kBackButtonPosition;
  view->btnBack = back->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
