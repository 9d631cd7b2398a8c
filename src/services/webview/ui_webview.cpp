/*
 * Ties a native web view, which lies outside the canvas, to a view inside it. The facade opens a
 * controller for each load, and scrolling, visibility and script calls go to that controller or do
 * nothing while there is none. A placeholder object under the host's top rect marks the web area
 * in canvas terms, and its rect is turned into the native margins when the view is synchronized or
 * a tween plays. While the native surface is hidden, a still image in the view takes its place.
 * Dispose ends all of this once.
 */
#include "services/webview/ui_webview.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/extension_methods.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/task.h"
#include "platform/scene/tween/tween.h"
#include "platform/webview/web_view.h"
#include "services/webview/web_view_utils.h"

namespace UI {

namespace {

constexpr const char* kWebviewTestSuffix = "_WebviewTest";
constexpr const char* kStillImageName = "ImgWebview";

// The placeholder's and the still image's frame: the whole parent, hanging from its top edge.
void HangFromTop(platform::RectTransform& rt) {
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
}

}  // namespace

void UI_Webview::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iWebView = ui ? ui->GetWorld<IWorldWebView>() : nullptr;
  // The facade belongs to World, which may go before this view does.
  facadeOwner_ = {};
  hostOwner_ = {};
  if (auto* owner = dynamic_cast<platform::Owner*>(iWebView)) facadeOwner_ = owner->Ref();
  if (auto* owner = dynamic_cast<platform::Owner*>(ui)) hostOwner_ = owner->Ref();
}

// An empty reference never lapses: a facade or host that is no owner counts as alive.
IWorldWebView* UI_Webview::Facade() const { return iWebView && facadeOwner_.Alive() ? iWebView : nullptr; }

IGameUI* UI_Webview::Host() const { return iGameUI && hostOwner_.Alive() ? iGameUI : nullptr; }

void UI_Webview::Show() {
  Base::Show();
  if (platform::GameObject* test = webviewTest_.get()) test->SetActive(true);
}

// The placeholder hangs under the host's top rect, not under this view, so it does not go inactive
// along with the view and has to be switched here and in Show.
void UI_Webview::OnDisable() {
  if (platform::GameObject* test = webviewTest_.get()) test->SetActive(false);
}

void UI_Webview::OnDestroy() { Dispose(true); }

void UI_Webview::ScrollToTop() {
  // Relies on the loaded page defining setTop().
  if (wc) wc->EvaluateJS("setTop()");
}

void UI_Webview::Dispose(bool disposing) {
  if (disposedValue) return;
  // Being no child of this view, the placeholder would outlive it if it were not destroyed here.
  // rtWebviewTest points into that object and is cleared with it.
  if (platform::GameObject* test = webviewTest_.get()) platform::GameObject::Destroy(test);
  webviewTest_ = {};
  rtWebviewTest = nullptr;
  CloseWebView();
  Base::Dispose(disposing);
}

void UI_Webview::CloseWebView() {
  // The field is emptied before the close runs, so a call that comes back into this view meanwhile
  // finds no controller and cannot close it twice. The local pointer keeps the controller alive
  // until the close is done.
  std::shared_ptr<WebViewController> closing = std::move(wc);
  wc = nullptr;
  if (!closing) return;
  // The facade that opened the controller also closes it; once the facade is gone, the controller
  // closes itself.
  if (IWorldWebView* facade = Facade())
    facade->CloseWebView(closing);
  else
    closing->CloseWebView();
}

void UI_Webview::OpenController(EWebCommand cmd, const Actions& actions) {
  // The old controller goes even when no new one can be opened, so wc stays null on failure and
  // callers must check it before use.
  CloseWebView();
  IWorldWebView* facade = Facade();
  if (!facade) return;
  // A result or a load that arrives once this view is gone reaches no one.
  auto forward = [this, &actions](size_t i) -> std::function<void(const std::string&)> {
    // A missing or empty action becomes a null function, so the facade gets two entries whatever
    // the caller passed. With one action, the second entry is null.
    if (i >= actions.size() || !actions[i]) return nullptr;
    // The action is copied, since the list is held by reference only for the length of this call
    // while the result may come much later.
    return platform::BindToOwner<const std::string&>(Ref(),
                                                     [action = actions[i]](const std::string& text) { action(text); });
  };
  wc = facade->OpenWebView(cmd, {forward(0), forward(1)});
}

void UI_Webview::LoadUrl(EWebCommand cmd, const std::string& api, const std::optional<Params>& param, Actions actions) {
  OpenController(cmd, actions);
  if (!wc) return;
  // No pairs and an empty set of pairs are different calls: the first takes the overload that the
  // popup uses for whole addresses.
  if (param)
    wc->LoadUrl(api, *param);
  else
    wc->LoadUrl(api);
}

void UI_Webview::ChangeUrl(const std::string& api, const Params& param) {
  if (wc) wc->LoadUrl(api, param);
}

int UI_Webview::ToScreenPixels(float canvasUnits) const {
  IGameUI* host = Host();
  // A missing host or a canvas without height gives 0 instead of a division by zero. Otherwise the
  // result is scaled and cut to whole pixels: 150 units on a canvas 1920 high and a screen of 2340
  // pixels give 182.8, returned as 182.
  const float canvasHeight = host ? host->CanvasRectTransform().rect().size().y : 0;
  if (canvasHeight <= 0) return 0;
  const float screenHeight = static_cast<float>(platform::Runtime::Instance().device().ScreenHeight());
  return static_cast<int>(canvasUnits * screenHeight / canvasHeight);
}

// ---- placeholder -------------------------------------------------------------------------------

void UI_Webview::Initialize() {
  CreateWebviewTest();
  SetWebviewBackBufferTransform();
}

void UI_Webview::CreateWebviewTest() {
  // Created once and reused. Without a host nothing is created, and the later steps skip the
  // placeholder.
  if (!webviewTest_.get()) {
    IGameUI* host = Host();
    if (!host) return;
    platform::GameObject* test =
        platform::GameObject::Create(gameObject().name() + kWebviewTestSuffix, &host->TopRectTransform().gameObject());
    HangFromTop(test->transform());
    webviewTest_ = test;
    rtWebviewTest = &test->transform();
  }
  // Runs for a reused placeholder too, so changed insets take effect with the next Initialize.
  RectTransformExtensions::ResetTransform(*rtWebviewTest);
  RectTransformExtensions::SetTop(*rtWebviewTest, topHeight);
  RectTransformExtensions::SetBottom(*rtWebviewTest, bottomHeight);
}

void UI_Webview::SetWebviewBackBufferTransform() {
  if (!rtWebview) {
    // Views whose template has no still image get one laid over their web area.
    platform::GameObject* still = platform::GameObject::Create(kStillImageName, &gameObject());
    HangFromTop(still->transform());
    imgWebview = still->AddComponent<platform::RawImage>();
    rtWebview = &still->transform();
  }
  // Offsets count from the anchors, so the image matches the placeholder only while both have the
  // same anchors and equally large parents.
  if (rtWebviewTest) {
    rtWebview->anchoredPosition = rtWebviewTest->anchoredPosition;
    rtWebview->SetOffsetMin(rtWebviewTest->offsetMin());
    rtWebview->SetOffsetMax(rtWebviewTest->offsetMax());
  }
  // The image's active flag doubles as the parked state that IsSetWebviewBackBuffer reads, so a
  // newly placed image must start inactive.
  rtWebview->gameObject().SetActive(false);
}

void UI_Webview::SynchronizeWebviewTest() {
  if (!rtWebviewTest || !webviewTest_.get()) return;
  // Call this after the view's rect or its insets change; the native view does not follow the
  // canvas by itself.
  platform::RectTransform& own = CachedRectTransform();
  rtWebviewTest->SetOffsetMin(own.offsetMin());
  rtWebviewTest->SetOffsetMax(own.offsetMax());
  RectTransformExtensions::SetTop(*rtWebviewTest, topHeight);
  RectTransformExtensions::SetBottom(*rtWebviewTest, bottomHeight);
  if (wc) wc->SetMargins(WebViewUtils::ToMargins(*rtWebviewTest));
}

void UI_Webview::MoveWebSurfaceWith(platform::Tweener* tween, bool forward) {
  // Only position tweens move the surface. Null or another kind of tween fails the cast and leaves
  // it in place.
  auto* position = dynamic_cast<platform::TweenPosition*>(tween);
  if (!position) return;
  if (forward)
    Move(position);
  else
    MoveReverse(position);
}

void UI_Webview::Move(platform::TweenPosition* tween) {
  if (tween && webviewTest_.get()) StartRoutine(JobFollow(tween));
}

void UI_Webview::MoveReverse(platform::TweenPosition* tween) {
  if (tween && webviewTest_.get()) StartRoutine(JobFollow(tween));
}

// Both directions follow the same way: the placeholder stands where the view stands, less the
// top inset, at every step the tween plays.
platform::Routine UI_Webview::JobFollow(platform::TweenPosition* tween) {
  // With from.y -1920, to.y 0 and topHeight 150, the start is -2070. At factor 0.5 the tween
  // stands at -960 and the placeholder at -2070 - 960 + 1920 = -1110, which is 150 below the view.
  from = tween->from;
  from.y -= topHeight;
  // A local copy, because another follow may overwrite the member while this one is still running.
  const platform::Vector3 start = from;
  platform::TaskSource<> finished;
  platform::ScopedDisposable finishWatch(
      tween->onFinished().SubscribeUntil(Ref(), [finished] { finished.SetResult({}); }));
  platform::ScopedDisposable follow(tween->onUpdate().SubscribeUntil(Ref(), [this, tween, start] {
    if (!rtWebviewTest || !webviewTest_.get()) return;
    const platform::Vector3 now = platform::Vector3::Lerp(tween->from, tween->to, tween->factor());
    rtWebviewTest->anchoredPosition = {start.x + now.x - tween->from.x, start.y + now.y - tween->from.y};
    if (wc) wc->SetMargins(WebViewUtils::ToMargins(*rtWebviewTest));
  }));
  // Waiting here keeps both scoped subscriptions alive; they end when the routine does.
  co_await finished.GetTask();
}

// ---- still image -------------------------------------------------------------------------------

void UI_Webview::SetWebviewBackBuffer() {
  if (!wc || !wc->WebView()) return;
  if (!rtWebview) SetWebviewBackBufferTransform();
  wc->StopWebScroll();
  // The picture at hand stands in at once; a picture of the page as it is now replaces it.
  platform::Task<std::shared_ptr<platform::Texture>> fresh = wc->GetWebViewScreenAsync();
  imgWebview->texture = wc->GetWebViewScreen();
  rtWebview->gameObject().SetActive(true);
  // Hidden only after the still image is up, so the area is not left empty in between.
  wc->SetVisibility(false);
  // Each parking and each return takes a new number, so a late picture can be told apart. Park,
  // return and park again give 1, 2 and 3; a capture begun under 1 is then dropped although an
  // image is showing.
  const uint64_t parking = ++parking_;
  if (isActiveAndEnabled()) StartRoutine(JobRefreshStill(std::move(fresh), parking));
}

platform::Routine UI_Webview::JobRefreshStill(platform::Task<std::shared_ptr<platform::Texture>> capture,
                                              uint64_t parking) {
  const std::shared_ptr<platform::Texture> texture = co_await capture;
  // A failed capture also ends here, leaving the earlier picture in place.
  if (parking != parking_ || !IsSetWebviewBackBuffer() || !texture) co_return;
  imgWebview->texture = texture;
}

void UI_Webview::UnsetWebviewBuffer() {
  if (!wc || !wc->WebView()) return;
  // Makes a capture still under way count as outdated.
  ++parking_;
  wc->StartWebScroll();
  // The native surface returns before the still image goes, the reverse of the order used for
  // parking.
  wc->SetVisibility(true);
  if (rtWebview) rtWebview->gameObject().SetActive(false);
  wc->RestoreWebScrollPosition();
}

bool UI_Webview::IsSetWebviewBackBuffer() const { return rtWebview && rtWebview->gameObject().activeSelf(); }

// ---- forwarded to the controller ---------------------------------------------------------------

platform::WebView* UI_Webview::WebViewObject() const { return wc ? wc->WebView() : nullptr; }

bool UI_Webview::CanGoBack() const { return wc && wc->CanGoBack(); }

void UI_Webview::GoBack() {
  if (wc) wc->GoBack();
}

// 0 can mean either the left edge or no open web view.
int UI_Webview::GetScrollX() const { return wc ? wc->GetScrollX() : 0; }

int UI_Webview::GetScrollY() const { return wc ? wc->GetScrollY() : 0; }

void UI_Webview::SetScrollX(float x) {
  if (wc) wc->SetScrollX(x);
}

void UI_Webview::SetScrollY(float y) {
  if (wc) wc->SetScrollY(y);
}

void UI_Webview::SetVisibility(bool visible) {
  if (wc) wc->SetVisibility(visible);
}

void UI_Webview::StopWebScroll() {
  if (wc) wc->StopWebScroll();
}

void UI_Webview::StartWebScroll() {
  if (wc) wc->StartWebScroll();
}

int UI_Webview::GetKeyboardHeight() const { return wc ? wc->GetKeyboardHeight() : 0; }

void UI_Webview::SetDragMode(WebViewController::DragMode mode) {
  if (wc) wc->SetDragMode(mode);
}

bool UI_Webview::IsKeyboardVisible() const {
  // Also false once the facade is gone, even if this view still holds a controller.
  if (!Facade() || !wc || !wc->WebView()) return false;
  return wc->WebView()->IsKeyboardVisible();
}

}  // namespace UI
