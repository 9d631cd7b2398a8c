/*
 * Shows a web page under a bar with a back button and tears the page down when the user leaves.
 * LoadURL opens a controller through iWebView, places it below the bar and starts a watch on the
 * back key. The back button and the back key both cancel a pending payment first and then reach
 * Dispose, which closes the controller and hands the popup back to its host.
 */
#include "core/ui_popup_webview.h"

#include "app/i_game.h"
#include "core/i_world.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"

namespace UI {

namespace {

constexpr platform::Vector2 kBackButtonSize{120, 120};
constexpr platform::Vector2 kBackButtonPosition{-460, -75};

}  // namespace

void UI_Popup_Webview::Awake() {
  Base::Awake();
  if (!btnBack) return;
  // CancelPayment has to run before Hide, because Hide ends in Dispose and that empties actions_.
  btnBack->onClick().Subscribe(lifetime(), [this] {
    if (iGameUI) iGameUI->HideLoadingUI();
    CancelPayment();
    Hide();
  });
}

void UI_Popup_Webview::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iWebView = ui ? ui->GetWorld<IWorldWebView>() : nullptr;
  if (auto* owner = dynamic_cast<platform::Owner*>(ui)) host_ = owner->Ref();
}

void UI_Popup_Webview::LoadURL(EWebCommand cmd, const std::string& url, const Params&,
                               WebViewController::Actions actions) {
  // A second load replaces the first page, so one popup holds one controller at a time.
  if (iWebView) iWebView->CloseWebView(wc);
  wc = nullptr;
  cmd_ = cmd;
  actions_ = actions;
  if (!iWebView) return;
  // Forwarders: a result or a load that arrives once this popup is gone reaches no one.
  auto forward = [this, actions](size_t i) -> std::function<void(const std::string&)> {
    if (i >= actions.size() || !actions[i]) return nullptr;
    return platform::BindToOwner<const std::string&>(Ref(), [action = actions[i]](const std::string& text) {
      action(text);
    });
  };
  wc = iWebView->OpenWebView(cmd, {forward(0), forward(1)});
  if (!wc) return;
  const float canvasHeight = iGameUI ? iGameUI->CanvasRectTransform().rect().size().y : 0;
  const int screenHeight = platform::Runtime::Instance().device().ScreenHeight();
  // Turns canvas units into screen pixels: a bar of 150 on a canvas 1920 high and a screen 2400
  // high gives 187.5, cut to 187. Without a canvas height the page starts at the very top.
  const int top = canvasHeight > 0 ? static_cast<int>(topHeight * static_cast<float>(screenHeight) / canvasHeight) : 0;
  wc->SetMargins(0, top, 0, 0);
  wc->LoadUrl(url);
  // A repeated load would otherwise leave two watches reacting to one key press.
  backKeyWatch_.Stop();
  if (isActiveAndEnabled()) backKeyWatch_ = StartRoutine(WatchBackKey());
}

platform::Routine UI_Popup_Webview::WatchBackKey() {
  for (;;) {
    co_await platform::NextFrame();
    if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) continue;
    // The cover shown for the page would otherwise stay once the page is gone.
    if (iGameUI) iGameUI->HideLoadingUI();
    CancelPayment();
    Dispose(true);
    co_return;
  }
}

void UI_Popup_Webview::CancelPayment() {
  if (cmd_ != EWebCommand::TossPurchase || actions_.empty() || !actions_[0]) return;
  // Calls a copy, since the callback may close this popup and so clear actions_ while it runs.
  auto cancel = actions_[0];
  cancel("Cancel");
}

void UI_Popup_Webview::Hide() {
  Base::Hide();
  Dispose(true);
}

void UI_Popup_Webview::ScrollToTop() {
  if (wc) wc->EvaluateJS("setTop()");
}

void UI_Popup_Webview::Dispose(bool disposing) {
  if (disposedValue) return;
  // Once the host is gone both pointers dangle, so they are dropped before the calls below could
  // use them.
  if (!host_.Alive()) {
    iGameUI = nullptr;
    iWebView = nullptr;
  }
  if (iWebView) iWebView->CloseWebView(wc);
  wc = nullptr;
  actions_.clear();
  Base::Dispose(disposing);
  if (iGameUI) iGameUI->DestroyUI(this);
}

void UI_Popup_Webview::OnDestroy() { Dispose(true); }

std::unique_ptr<platform::GameObject> UI_Popup_Webview::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Popup_Webview>();
  platform::GameObject* bar = platform::GameObject::Create("TopBar", root.get());
  // Both anchors lie on the top edge and span its width, so sizeDelta adds no width and sets only
  // the height.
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
