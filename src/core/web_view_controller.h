#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/e_web_command.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

class IGame;
namespace platform {
class WebView;
class WebViewFactory;
}  // namespace platform

// One native web view per opening, made for a command that decides its user agent, the script it
// runs in the page every frame and which of the page's messages become results. Opened and closed
// through the web-view facade of World.
class WebViewController : public platform::Owner {
 public:
  using Actions = std::vector<std::function<void(const std::string&)>>;
  static constexpr const char* CHECK_KEYWORD = "checkPlusSuccess";
  static constexpr const char* EDITOR_CODE_KEY = "zr_fm_editor_code";
  // Android's force-dark mode the views start with.
  static constexpr int kForceDarkMode = 1;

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
  // Loads the address as a whole.
  void LoadUrl(const std::string& url);
  // Absolute margins in screen pixels; without a native view nothing is kept.
  void SetMargins(int left, int top, int right, int bottom);
  void SetVisibility(bool visible);
  void EvaluateJS(const std::string& script);
  bool CanGoBack() const;
  void GoBack();
  void ClearCache(bool includeDiskFiles);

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
  void OnMessage(const std::string& message);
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
  platform::Runner runner_;
};
