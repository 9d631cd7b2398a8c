#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/disposable.h"
#include "platform/webview/web_view.h"

namespace platform {

class DevToolsClient;
struct DevToolsReply;
struct DevToolsEvent;

// A web view that is one tab of a headless Chromium, driven over the DevTools protocol. Its
// viewport is the screen less the margins, at one CSS pixel per screen pixel. Calls return at
// once; what they start finishes on later frames and reports through the callbacks, on the main
// thread. Calls made before the tab exists wait for it, in order.
//
// The getters answer from what the view last learned: CanGoBack from the history after the last
// navigation, the scroll position from the last scroll it made or read. Capture hands back the
// latest picture taken (one is taken after every load, and each call takes a new one for the next
// call); CaptureAsync takes one of the page as it is now.
class ChromiumWebView final : public WebView {
 public:
  // The binding the bridge function calls; pages need not know it.
  static constexpr const char* kBindingName = "__lumendeckBridgeBinding";

  ChromiumWebView(std::string name, std::weak_ptr<DevToolsClient> client);
  // Closes the tab; no callback arrives afterwards.
  ~ChromiumWebView() override;
  ChromiumWebView(const ChromiumWebView&) = delete;
  ChromiumWebView& operator=(const ChromiumWebView&) = delete;

  void Init(WebViewCallbacks callbacks, WebViewOptions options) override;
  void SetMargins(int left, int top, int right, int bottom) override;
  void SetVisibility(bool visible) override;
  bool GetVisibility() const override { return visible_; }
  void LoadURL(const std::string& url) override;
  void EvaluateJS(const std::string& script) override;
  bool CanGoBack() const override { return canGoBack_; }
  void GoBack() override;
  void ClearCookies() override;
  void ClearCache(bool includeDiskFiles) override;
  std::optional<WebViewCapture> Capture(int maxSize) override;
  Task<std::optional<WebViewCapture>> CaptureAsync(int maxSize) override;
  int GetScrollX() const override { return scrollX_; }
  int GetScrollY() const override { return scrollY_; }
  void SetScrollX(float x) override;
  void SetScrollY(float y) override;
  void RestoreScrollPosition() override;
  void StopScroll() override;
  void StartScroll() override;
  int KeyboardHeight() const override { return keyboardHeight_; }
  bool IsKeyboardVisible() const override { return keyboardHeight_ > 0; }
  // The user agent of the options, else the browser's own (empty until the browser has told it).
  std::string UserAgent() const override;
  // No soft keyboard is drawn here; the viewport's bottom edge rises above it all the same.
  void SetKeyboardHeight(int height) override;
  // Taps with the mouse, types with DevTools' text insertion.
  Task<Result<void>> TapElement(const std::string& selector) override;
  Task<Result<void>> TypeIntoElement(const std::string& selector, const std::string& text) override;
  Task<Result<std::string>> ElementText(const std::string& selector) override;

  // Lapses when the view is destroyed.
  std::weak_ptr<const int> AliveToken() const { return alive_; }
  // The tab exists, is set up and takes commands.
  bool ready() const { return !sessionId_.empty() && settingUp_ == 0; }
  const std::string& name() const { return name_; }
  // The address of the page shown, as of its last navigation.
  const std::string& url() const { return url_; }
  // The viewport: the screen less the margins, at least one pixel each way.
  int viewWidth() const { return viewWidth_; }
  int viewHeight() const { return viewHeight_; }

  // The script every document of the tab runs first: it defines the bridge function.
  static std::string BridgeScript();

 private:
  struct Command;
  struct Context {
    std::string origin;
    std::string frameId;
  };
  using ReplyFn = std::function<void(const DevToolsReply&)>;

  // The history entry GoBack goes to, from an answer of Page.getNavigationHistory.
  static std::optional<int64_t> BackEntry(const nlohmann::json& history);

  void Open();
  void OnAttached(const std::string& sessionId);
  // A command to the tab, held until the tab exists.
  void SendToTab(const std::string& method, nlohmann::json params, ReplyFn onReply = {}, bool barrier = false);
  // A command that needs no tab, kept in order with those that do.
  void SendToBrowser(const std::string& method, nlohmann::json params, ReplyFn onReply = {}, bool barrier = false);
  void Queue(Command command);
  void Dispatch(Command command);
  void OnEvent(const DevToolsEvent& event);
  void OnBrowserGone();
  void OnBinding(const DevToolsEvent& event);
  void OnNavigated(const std::string& url);
  void RefreshHistory();
  void ApplyViewport();
  // Runs an element script of the page; done hears the value it answered, or why there is none,
  // only while this view lives.
  void EvaluateElement(const std::string& expression, std::function<void(Result<nlohmann::json>)> done);
  // Keeps the failure to tell should the view go before an input call is answered; the id ends it.
  uint64_t Pend(std::function<void()> failGone);
  void ScrollTo(int x, int y);
  bool ShowsPage() const;
  // The picture fitted into maxSize, from the browser's PNG.
  std::optional<WebViewCapture> ToCapture(const std::string& png, int maxSize) const;
  // Takes a picture for Capture to hand out, unless one is being taken.
  void KeepCapture();
  void TakeCapture(std::function<void(std::optional<std::string> png)> done);

  // Wraps a handler so that it runs only while this view lives.
  template <class F>
  auto Guard(F fn);
  void Error(const std::string& text);
  // Reports on a later frame: for failures found inside a call.
  void ErrorLater(const std::string& text);
  void ReplyErrors(const DevToolsReply& reply);

  std::string name_;
  std::weak_ptr<DevToolsClient> client_;
  WebViewCallbacks callbacks_;
  WebViewOptions options_;
  std::string targetId_;
  std::string sessionId_;
  std::string mainFrameId_;
  int settingUp_ = 0;  // answers of the tab's set-up still to come
  bool gone_ = false;  // the tab or the browser is gone; calls fail
  std::vector<Command> queued_;
  Disposable listening_;
  std::string browserUserAgent_;
  // The page's script worlds by id, as the browser announced them.
  std::unordered_map<int64_t, Context> contexts_;
  int navigationsAsked_ = 0;  // loads whose reply has not come
  bool navigationFailureTold_ = false;
  uint64_t navigationSerial_ = 0;

  bool visible_ = false;
  int marginLeft_ = 0, marginTop_ = 0, marginRight_ = 0, marginBottom_ = 0;
  int viewWidth_ = 1, viewHeight_ = 1;
  std::string url_;
  bool canGoBack_ = false;
  int scrollX_ = 0, scrollY_ = 0;
  int restoreX_ = 0, restoreY_ = 0;
  int keyboardHeight_ = 0;
  uint64_t scrollSerial_ = 0;
  // The latest picture as the browser sent it; decoded only when Capture hands it out.
  std::optional<std::string> kept_;
  bool keeping_ = false;
  uint64_t captureSerial_ = 0;
  std::map<uint64_t, TaskSource<std::optional<WebViewCapture>>> captures_;
  uint64_t inputSerial_ = 0;
  std::map<uint64_t, std::function<void()>> unanswered_;

  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace platform
