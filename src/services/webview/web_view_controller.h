#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/host/e_web_command.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"
#include "platform/scene/game_object.h"
#include "services/webview/web_message_gate.h"
#include "services/webview/web_view_utils.h"

class IGame;
namespace platform {
class RectTransform;
struct Texture;
class WebView;
class WebViewFactory;
struct WebViewCapture;
struct WebViewMessageOrigin;
}  // namespace platform

// One native web view per opening, made for a command that decides its user agent, the script it
// runs in the page every frame and which of the page's messages become results. Opened and closed
// through the web-view facade of World.
class WebViewController : public platform::Owner {
 public:
  using Actions = std::vector<std::function<void(const std::string&)>>;
  // Query pairs of a backend address, in the order they are sent.
  using Params = std::vector<std::pair<std::string, std::string>>;
  // How page scrolling meets the app's drags; the native view here has one way only.
  enum class DragMode : int { DragWithinPage = 1 };

  static constexpr const char* CHECK_KEYWORD = "checkPlusSuccess";
  static constexpr const char* EDITOR_CODE_KEY = "zr_fm_editor_code";
  // Android's force-dark mode the views start with.
  static constexpr int kForceDarkMode = 1;
  // The longer side of a still image, at most.
  static constexpr int kCaptureMaxSize = 1024;

  // Opens at once for cmd; actions: the result callback, then the page-loaded callback.
  WebViewController(IGame& game, int id, std::shared_ptr<platform::WebViewFactory> factory, EWebCommand cmd,
                    Actions actions);
  ~WebViewController() override;
  WebViewController(const WebViewController&) = delete;
  WebViewController& operator=(const WebViewController&) = delete;

  // Closes whatever is open, then opens a native view for cmd.
  void OpenWebView(EWebCommand cmd, Actions actions);
  // Stops the per-frame script, clears the view's cookies and destroys it. Safe from inside the
  // controller's own callbacks.
  void CloseWebView();
  // The backend's address of api with the pairs as its query.
  void LoadUrl(const std::string& api, const Params& param);
  // Loads the address as a whole.
  void LoadUrl(const std::string& url);
  // The server address, "/", api, and "?" with the percent-encoded pairs when there are any.
  static std::string BackendUrl(const std::string& api, const Params& param);

  // Absolute margins in screen pixels; without a native view nothing is kept.
  void SetMargins(int left, int top, int right, int bottom);
  void SetMargins(const WebViewUtils::Margins& margins);
  // Margins come in pixels only; a rect is not taken.
  void SetMargins(const platform::RectTransform&) {}
  void SetVisibility(bool visible);
  void EvaluateJS(const std::string& script);
  bool CanGoBack() const;
  void GoBack();
  void ClearCache(bool includeDiskFiles);
  int GetScrollX() const;
  int GetScrollY() const;
  void SetScrollX(float x);
  void SetScrollY(float y);
  void RestoreWebScrollPosition();
  void StopWebScroll();
  void StartWebScroll();
  int GetKeyboardHeight() const;
  void SetDragMode(DragMode) {}

  // A still image of the shown page as an RGB565 texture within kCaptureMaxSize; nothing when the
  // view is hidden, empty or has no picture. The Async form takes the page as it is now.
  std::shared_ptr<platform::Texture> GetWebViewScreen();
  platform::Task<std::shared_ptr<platform::Texture>> GetWebViewScreenAsync();
  // The captured pixels as an RGB565 texture of their own size; nothing for a capture without pixels or whose
  // pixels do not fill its size.
  static std::shared_ptr<platform::Texture> CaptureTexture(const std::optional<platform::WebViewCapture>& capture);

  // The text a command's page messages become, if any; empty messages become nothing.
  static std::optional<std::string> ParseResult(EWebCommand cmd, const std::string& message);
  // The user agent a command's pages see; empty for the web view's own.
  static std::string UserAgentFor(EWebCommand cmd);
  // Scripts run in the page: the first pre element's inner HTML and text, the page's address, and
  // the browser's user agent, each posted through the bridge.
  static std::string PreScript();
  static std::string AddressScript();
  static std::string UserAgentScript();

  int webViewId() const { return webViewId_; }
  EWebCommand cmd() const { return cmd_; }
  bool isRunning() const { return isRunning_; }
  platform::WebView* WebView() const { return webView_.get(); }
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

 private:
  platform::Routine JobUpdate();
  void OnMessage(const std::string& message, const platform::WebViewMessageOrigin& origin);
  void OnLoaded(const std::string& url);
  // Whether the configuration's editor code rose since the last opening (it is then stored).
  bool EditorCodeRose();

  IGame& game_;
  int webViewId_;
  std::shared_ptr<platform::WebViewFactory> factory_;
  EWebCommand cmd_ = EWebCommand::Nothing;
  std::function<void(const std::string&)> onComplete_;
  std::function<void(const std::string&)> onLoaded_;
  bool isRunning_ = false;
  std::unique_ptr<platform::WebView> webView_;
  platform::ObjectRef object_;
  WebMessageGate gate_;
  platform::Runner runner_;
};
