#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/webview/web_view.h"

class IGame;
class IGameUI;
class IWorldWebView;

// The web view of the desktop editor, where no native view can be shown: it keeps what it is told (the
// callbacks, the address, whether it is shown) and shows, loads and captures nothing.
class WebViewObjectForEditor : public platform::WebView {
 public:
  // Keeps the host's views facet and the World's web-view facet; each is null where it is not offered.
  void Set(IGame* iGame);

  void Init(platform::WebViewCallbacks callbacks, platform::WebViewOptions options) override;
  // An empty address keeps the one before.
  void LoadURL(const std::string& address) override;
  void LoadURL_ForEditor(const std::string&) {}
  void SetVisibility(bool visible) override { visibility = visible; }
  bool GetVisibility() const override { return visibility; }
  void ClearCookies() override {}
  std::optional<platform::WebViewCapture> CaptureWebViewScreen(int) const { return std::nullopt; }

  void SetMargins(int, int, int, int) override {}
  void EvaluateJS(const std::string&) override {}
  bool CanGoBack() const override { return false; }
  void GoBack() override {}
  void ClearCache(bool) override {}
  std::optional<platform::WebViewCapture> Capture(int maxSize) override { return CaptureWebViewScreen(maxSize); }
  int GetScrollX() const override { return 0; }
  int GetScrollY() const override { return 0; }
  void SetScrollX(float) override {}
  void SetScrollY(float) override {}
  void RestoreScrollPosition() override {}
  void StopScroll() override {}
  void StartScroll() override {}
  int KeyboardHeight() const override { return 0; }
  bool IsKeyboardVisible() const override { return false; }
  std::string UserAgent() const override { return {}; }

  IGameUI* iGameUi = nullptr;
  IWorldWebView* iWorldWebView = nullptr;
  std::function<void(const std::string&)> onJS;
  std::function<void(const std::string&)> onLoaded;
  bool visibility = false;
  std::string url;
};
