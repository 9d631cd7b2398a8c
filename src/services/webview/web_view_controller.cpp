#include "services/webview/web_view_controller.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/host/i_game.h"
#include "content/config/app_config.h"
#include "net/pelko_network.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "platform/text/percent_encode.h"
#include "platform/webview/web_view.h"
#include "services/utilities/utilities.h"

namespace {

constexpr const char* kUserAgentA =
    "Mozilla/5.0 (Linux; Android 4.1.1; Galaxy Nexus Build/JRO03C) AppleWebKit/535.19 (KHTML, like Gecko) "
    "Chrome/18.0.1025.166 Mobile Safari/535.19";
constexpr const char* kUserAgentB =
    "Mozilla/5.0 (Linux; Android 8.0.0; SM-G935S Build/R16NW) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/84.0.4147.105 Mobile Safari/537.36";
constexpr const char* kUserAgentC =
    "mozilla/5.0 (linux; android 11; sm-a908n build/rp1a.200720.012;) applewebkit/537.36 (khtml, like gecko) "
    "version/4.0 chrome/80.0.3987.163 whale/1.0.0.0 crosswalk/25.80.14.29 mobile safari/537.36 naver(inapp; "
    "search; 1000; 11.6.7)";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

bool PollsPre(EWebCommand cmd) {
  switch (cmd) {
    case EWebCommand::SocialLogin:
    case EWebCommand::SocialLogin_With_Custom_UA:
    case EWebCommand::SocialLogin_Kakao:
    case EWebCommand::SocialLogin_Naver:
    case EWebCommand::TossPurchase:
    case EWebCommand::PassAuth:
      return true;
    default:
      return false;
  }
}

bool IsSocialLogin(EWebCommand cmd) {
  return cmd == EWebCommand::SocialLogin || cmd == EWebCommand::SocialLogin_With_Custom_UA ||
         cmd == EWebCommand::SocialLogin_Kakao || cmd == EWebCommand::SocialLogin_Naver;
}

// The payment page's answer: "Success", "Cancel" or the backend's message; nothing for any other text.
std::optional<std::string> PaymentResult(const std::string& message) {
  nlohmann::json reply = nlohmann::json::parse(message, nullptr, false);
  if (!reply.is_object() || !reply.contains("result") || !reply["result"].is_object()) return std::nullopt;
  const nlohmann::json& result = reply["result"];
  if (!result.contains("err") || !result["err"].is_number_integer()) return std::nullopt;
  const int64_t err = result["err"].get<int64_t>();
  if (err == 0) return "Success";
  if (err == -1) return "Cancel";
  return result.contains("msg") && result["msg"].is_string() ? result["msg"].get<std::string>() : std::string();
}

std::string BridgeObject() {
  const std::string_view bridge = platform::kWebViewBridgeFunction;
  return std::string(bridge.substr(0, bridge.find('.')));
}

}  // namespace

WebViewController::WebViewController(IGame& game, int id, std::shared_ptr<platform::WebViewFactory> factory,
                                     EWebCommand cmd, Actions actions)
    : game_(game), webViewId_(id), factory_(std::move(factory)) {
  OpenWebView(cmd, std::move(actions));
}

WebViewController::~WebViewController() { CloseWebView(); }

std::string WebViewController::UserAgentFor(EWebCommand cmd) {
  switch (cmd) {
    case EWebCommand::SocialLogin_With_Custom_UA:
      return kUserAgentA;
    case EWebCommand::SocialLogin_Kakao:
      return kUserAgentB;
    case EWebCommand::SocialLogin_Naver:
      return kUserAgentC;
    default:
      return {};
  }
}

std::string WebViewController::PreScript() {
  const std::string bridge(platform::kWebViewBridgeFunction);
  return "(function(){var p=document.querySelector('pre');if(typeof " + BridgeObject() + "==='undefined'||!p)return;" +
         bridge + "(p.innerHTML);" + bridge + "(p.innerText);})();";
}

std::string WebViewController::AddressScript() {
  return "if(location.href){" + std::string(platform::kWebViewBridgeFunction) + "('url:'+location.href);}";
}

std::string WebViewController::UserAgentScript() {
  return std::string(platform::kWebViewBridgeFunction) + "('ua='+navigator.userAgent);";
}

bool WebViewController::EditorCodeRose() {
  auto* app = dynamic_cast<IGameApplication*>(&game_);
  const AppConfig* config = app ? app->Config() : nullptr;
  const int32_t code = config ? config->version_check.editor_code : 0;
  if (!Utilities::HasPrefs(EDITOR_CODE_KEY)) {
    Utilities::WritePrefsInt(EDITOR_CODE_KEY, code);
    return false;
  }
  if (Utilities::LoadPrefsInt(EDITOR_CODE_KEY) >= code) return false;
  Utilities::WritePrefsInt(EDITOR_CODE_KEY, code);
  return true;
}

void WebViewController::OpenWebView(EWebCommand cmd, Actions actions) {
  CloseWebView();
  cmd_ = cmd;
  onComplete_ = actions.size() > 0 ? actions[0] : nullptr;
  onLoaded_ = actions.size() > 1 ? actions[1] : nullptr;
  const bool clearCache = EditorCodeRose();

  const std::string name = platform::text::Format("WebViewObject{0:00}", webViewId_);
  if (platform::Runtime* runtime = platform::Runtime::TryInstance())
    object_ = platform::GameObject::Create(name, &runtime->scene().root());
  if (factory_) webView_ = factory_->Create(name);
  if (!webView_) {
    Debug::LogError("WebView: no web view could be made for " + name);
    return;
  }
  gate_.Reset();
  platform::WebViewCallbacks callbacks;
  // Judged by where each text came from, as the browser saw it when the text was posted.
  callbacks.onMessageFrom = platform::BindToOwner<const std::string&, const platform::WebViewMessageOrigin&>(
      Ref(),
      [this](const std::string& message, const platform::WebViewMessageOrigin& origin) { OnMessage(message, origin); });
  callbacks.onError = [](const std::string&) {};
  // A new page: what it posts out of turn is told once more.
  callbacks.onStarted =
      platform::BindToOwner<const std::string&>(Ref(), [this](const std::string&) { gate_.PageStarted(); });
  callbacks.onLoaded =
      platform::BindToOwner<const std::string&>(Ref(), [this](const std::string& url) { OnLoaded(url); });
  platform::WebViewOptions options;
  options.userAgent = UserAgentFor(cmd);
  options.androidForceDarkMode = kForceDarkMode;
  webView_->Init(std::move(callbacks), options);
  webView_->SetMargins(left, top, right, bottom);
  webView_->SetVisibility(true);
  runner_.Start(JobUpdate());
  if (clearCache) webView_->ClearCache(true);
}

void WebViewController::CloseWebView() {
  isRunning_ = false;
  cmd_ = EWebCommand::Nothing;
  onComplete_ = nullptr;
  runner_.StopAll();
  if (webView_) {
    webView_->ClearCookies();
    // Taken out first: destroying the view may run code that looks at this controller.
    std::unique_ptr<platform::WebView> view = std::move(webView_);
    view.reset();
  }
  if (platform::GameObject* go = object_.get()) platform::GameObject::Destroy(go);
  object_ = {};
}

platform::Routine WebViewController::JobUpdate() {
  isRunning_ = true;
  // The page is polled from the second frame after opening on.
  co_await platform::NextFrame();
  std::weak_ptr<const int> alive = lifetime().Token();
  for (;;) {
    co_await platform::NextFrame();
    if (!isRunning_) co_return;
    if (!webView_) continue;
    if (cmd_ == EWebCommand::CheckURL) {
      webView_->EvaluateJS(AddressScript());
    } else if (PollsPre(cmd_)) {
      webView_->EvaluateJS(PreScript());
    } else if (cmd_ == EWebCommand::Empty) {
      if (auto onComplete = onComplete_) onComplete("Success");
      // The result may have closed or destroyed this controller.
      if (alive.expired()) co_return;
    }
  }
}

std::optional<std::string> WebViewController::ParseResult(EWebCommand cmd, const std::string& message) {
  if (message.empty()) return std::nullopt;
  switch (cmd) {
    case EWebCommand::Nothing:
      return std::nullopt;
    case EWebCommand::CheckURL:
      if (message.find(CHECK_KEYWORD) == std::string::npos) return std::nullopt;
      return "close";
    case EWebCommand::CheckInputGet:
      if (message.find("Postcode") == std::string::npos && message.find("postcode") == std::string::npos)
        return std::nullopt;
      return ReplaceAll(message, "::", ":");
    case EWebCommand::CheckInputPost:
      return ReplaceAll(message, "::", ":");
    case EWebCommand::TossPurchase:
      return PaymentResult(message);
    default:
      return message;
  }
}

void WebViewController::OnMessage(const std::string& message, const platform::WebViewMessageOrigin& origin) {
  if (message.empty() || !gate_.Admits(origin)) return;
  std::optional<std::string> result = ParseResult(cmd_, message);
  if (!result || !onComplete_) return;
  // A copy runs: the callback may close or destroy this controller, so nothing of it is touched after.
  auto onComplete = onComplete_;
  const EWebCommand cmd = cmd_;
  if (!IsSocialLogin(cmd) && cmd != EWebCommand::Setting) {
    onComplete(*result);
    return;
  }
  try {
    onComplete(*result);
  } catch (const std::exception& e) {
    // The message is not logged: a sign-in result carries the social account's token.
    if (cmd == EWebCommand::Setting)
      Debug::LogError(std::string("Setting:") + e.what());
    else
      Debug::LogErrorFormat("SocialLogin:{0}, msg:({1} bytes)", e.what(), result->size());
  }
}

void WebViewController::OnLoaded(const std::string& url) {
  std::weak_ptr<const int> alive = lifetime().Token();
  if (auto onLoaded = onLoaded_) onLoaded(url);
  if (alive.expired() || !webView_) return;
  webView_->EvaluateJS(UserAgentScript());
}

std::string WebViewController::BackendUrl(const std::string& api, const Params& param) {
  std::string url = PelkoNetwork::Transaction::SERVER_ADDRESS + "/" + api;
  char separator = '?';
  for (const auto& [key, value] : param) {
    url += separator;
    url += platform::text::PercentEncode(key) + "=" + platform::text::PercentEncode(value);
    separator = '&';
  }
  return url;
}

void WebViewController::LoadUrl(const std::string& api, const Params& param) { LoadUrl(BackendUrl(api, param)); }

void WebViewController::LoadUrl(const std::string& url) {
  if (!webView_) return;
  gate_.Opened(url);
  webView_->LoadURL(url);
}

void WebViewController::SetMargins(const WebViewUtils::Margins& m) { SetMargins(m.Left, m.Top, m.Right, m.Bottom); }

void WebViewController::SetMargins(int l, int t, int r, int b) {
  if (!webView_) return;
  left = l;
  top = t;
  right = r;
  bottom = b;
  webView_->SetMargins(l, t, r, b);
}

void WebViewController::SetVisibility(bool visible) {
  if (webView_) webView_->SetVisibility(visible);
}

void WebViewController::EvaluateJS(const std::string& script) {
  if (webView_) webView_->EvaluateJS(script);
}

bool WebViewController::CanGoBack() const { return webView_ && webView_->CanGoBack(); }

void WebViewController::GoBack() {
  if (webView_) webView_->GoBack();
}

void WebViewController::ClearCache(bool includeDiskFiles) {
  if (webView_) webView_->ClearCache(includeDiskFiles);
}

int WebViewController::GetScrollX() const { return webView_ ? webView_->GetScrollX() : 0; }

int WebViewController::GetScrollY() const { return webView_ ? webView_->GetScrollY() : 0; }

void WebViewController::SetScrollX(float x) {
  if (webView_) webView_->SetScrollX(x);
}

void WebViewController::SetScrollY(float y) {
  if (webView_) webView_->SetScrollY(y);
}

void WebViewController::RestoreWebScrollPosition() {
  if (webView_) webView_->RestoreScrollPosition();
}

void WebViewController::StopWebScroll() {
  if (webView_) webView_->StopScroll();
}

void WebViewController::StartWebScroll() {
  if (webView_) webView_->StartScroll();
}

int WebViewController::GetKeyboardHeight() const { return webView_ ? webView_->KeyboardHeight() : 0; }

std::shared_ptr<platform::Texture> WebViewController::CaptureTexture(
    const std::optional<platform::WebViewCapture>& capture) {
  if (!capture || capture->viewWidth <= 0 || capture->viewHeight <= 0 || capture->width <= 0 || capture->height <= 0)
    return nullptr;
  const size_t count = static_cast<size_t>(capture->width) * static_cast<size_t>(capture->height);
  if (capture->rgb565.size() != count) return nullptr;
  auto texture = std::make_shared<platform::Texture>();
  texture->name = "WebviewScreen";
  texture->width = capture->width;
  texture->height = capture->height;
  texture->format = platform::Texture::Format::RGB565;
  texture->pixels.resize(count * 2);
  for (size_t i = 0; i < count; ++i) {
    texture->pixels[2 * i] = static_cast<unsigned char>(capture->rgb565[i] & 0xFF);
    texture->pixels[2 * i + 1] = static_cast<unsigned char>(capture->rgb565[i] >> 8);
  }
  return texture;
}

std::shared_ptr<platform::Texture> WebViewController::GetWebViewScreen() {
  if (!webView_ || !webView_->GetVisibility()) return nullptr;
  return CaptureTexture(webView_->Capture(kCaptureMaxSize));
}

platform::Task<std::shared_ptr<platform::Texture>> WebViewController::GetWebViewScreenAsync() {
  using Result = std::shared_ptr<platform::Texture>;
  if (!webView_ || !webView_->GetVisibility()) return platform::Task<Result>::FromResult(nullptr);
  platform::TaskSource<Result> source;
  // Answered even when this controller is gone by then, so that no one waits for ever.
  platform::AmbientOwner::Scope scope(platform::OwnerRef{});
  webView_->CaptureAsync(kCaptureMaxSize).Then([source](const std::optional<platform::WebViewCapture>& capture) {
    source.SetResult(CaptureTexture(capture));
  });
  return source.GetTask();
}
