#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/runtime/task.h"
#include "platform/webview/web_view_message_origin.h"

namespace platform {

// The function a web view provides in its pages: a page calls it with one text argument, which
// reaches the app's message callback.
inline constexpr std::string_view kWebViewBridgeFunction = "LumendeckBridge.post";

// What a web view tells the app, always on the main thread.
struct WebViewCallbacks {
  // A text the page posted through the bridge function.
  std::function<void(const std::string& message)> onMessage;
  std::function<void(const std::string& error)> onError;
  // A page finished loading, or started to; the page's address.
  std::function<void(const std::string& url)> onLoaded;
  std::function<void(const std::string& url)> onStarted;
  // Every text posted through the bridge, with where it came from; onMessage hears only the texts
  // the page itself posted, not those of frames inside it. Either may be left unset.
  std::function<void(const std::string& message, const WebViewMessageOrigin& origin)> onMessageFrom;
};

struct WebViewOptions {
  bool transparent = false;
  bool zoom = false;
  // Empty: the web view's own user agent.
  std::string userAgent;
  int androidForceDarkMode = 0;
};

// A still picture of the shown page: RGB565 pixels of the captured size, and the size of the view
// itself.
struct WebViewCapture {
  std::vector<uint16_t> rgb565;
  int width = 0;
  int height = 0;
  int viewWidth = 0;
  int viewHeight = 0;
};

// A native web view drawn above the app's own views. It starts with Init; margins are in screen
// pixels from the screen's edges. Destroying the object removes the view at once, also from inside
// one of its own callbacks; no callback arrives after that.
class WebView {
 public:
  virtual ~WebView() = default;

  virtual void Init(WebViewCallbacks callbacks, WebViewOptions options) = 0;
  virtual void SetMargins(int left, int top, int right, int bottom) = 0;
  virtual void SetVisibility(bool visible) = 0;
  virtual bool GetVisibility() const = 0;
  virtual void LoadURL(const std::string& url) = 0;
  // Runs a script in the shown page; what it has to say comes back through the bridge.
  virtual void EvaluateJS(const std::string& script) = 0;
  virtual bool CanGoBack() const = 0;
  virtual void GoBack() = 0;
  virtual void ClearCookies() = 0;
  virtual void ClearCache(bool includeDiskFiles) = 0;
  // Nothing when the view shows no page; the picture's longer side is at most maxSize.
  virtual std::optional<WebViewCapture> Capture(int maxSize) = 0;
  // The page as it is shown when the capture is taken; completes on the main thread. Views that
  // capture at once answer with Capture.
  virtual Task<std::optional<WebViewCapture>> CaptureAsync(int maxSize) {
    return Task<std::optional<WebViewCapture>>::FromResult(Capture(maxSize));
  }
  virtual int GetScrollX() const = 0;
  virtual int GetScrollY() const = 0;
  virtual void SetScrollX(float x) = 0;
  virtual void SetScrollY(float y) = 0;
  virtual void RestoreScrollPosition() = 0;
  virtual void StopScroll() = 0;
  virtual void StartScroll() = 0;
  virtual int KeyboardHeight() const = 0;
  virtual bool IsKeyboardVisible() const = 0;
  // The user agent the view's pages see.
  virtual std::string UserAgent() const = 0;

  // The phone's soft keyboard over the view, 0 when it is down: the page's viewport loses that
  // height, as a phone's does. A view without a page to shrink ignores it.
  virtual void SetKeyboardHeight(int) {}

  // A user's input into the page, for drivers and tests; the element is the first the CSS selector
  // finds in the page shown. Each completes once on the main thread, with an error when there is no
  // such element, it cannot take the input, or the view went away first.
  // A tap on the element's centre, once scrolled into view; refused while something else covers it.
  virtual Task<Result<void>> TapElement(const std::string& selector);
  // Focuses the element and types the text at the end of what it holds, as a keyboard does: the
  // page's input handlers run.
  virtual Task<Result<void>> TypeIntoElement(const std::string& selector, const std::string& text);
  // The value of an input, text area or list; the shown text of any other element.
  virtual Task<Result<std::string>> ElementText(const std::string& selector);
};

// Makes the native web views; name is the scene object the view belongs to, for logs.
class WebViewFactory {
 public:
  virtual ~WebViewFactory() = default;
  virtual std::unique_ptr<WebView> Create(const std::string& name) = 0;
  // The view the user sees: the shown one made last that still exists; null when none is shown.
  virtual WebView* Current() const { return nullptr; }
};

}  // namespace platform
