#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/host/e_web_command.h"
#include "app/views/ui_base.h"
#include "app/views/web_surface_parking.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/webview/web_view_controller.h"

class IWorldWebView;

namespace platform {
class WebView;
class TweenPosition;
}  // namespace platform

namespace UI {

// The base of every page or popup that hosts a native web view. The native view is drawn above the
// app's views and does not move with them: a placeholder rect under the host's top panel follows
// the view's slides and gives the native view its margins, and a still image of the page can stand
// in its place while the app's own views must be seen over it.
class UI_Webview : public Base, public IWebSurfaceParking {
 public:
  static constexpr std::string_view kTypeName = "UI_Webview";
  using Params = WebViewController::Params;
  using Actions = WebViewController::Actions;

  platform::RawImage* imgWebview = nullptr;
  platform::RectTransform* rtWebview = nullptr;
  platform::RectTransform* rtWebviewTest = nullptr;
  // Insets of the web area from the view's top and bottom, in canvas units.
  float topHeight = 0;
  float bottomHeight = 0;
  IWorldWebView* iWebView = nullptr;
  platform::Vector3 from;
  std::shared_ptr<WebViewController> wc;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Show() override;
  // Runs the page's own "setTop()".
  void ScrollToTop() override;
  // Once: destroys the placeholder and closes the controller.
  void Dispose(bool disposing) override;
  // Opens a controller for cmd whose results reach actions (result, page loaded) while this view
  // lives; with param the backend's address of api, else api as a whole address.
  virtual void LoadUrl(EWebCommand cmd, const std::string& api, const std::optional<Params>& param, Actions actions);
  // The backend's address of api in the open controller.
  virtual void ChangeUrl(const std::string& api, const Params& param);
  void CloseWebView();

  // Makes the placeholder and lays the still image over it.
  void Initialize();
  // The placeholder takes the view's offsets again and the native view its margins.
  void SynchronizeWebviewTest();
  // The placeholder and the native view follow the tween while it plays.
  void Move(platform::TweenPosition* tween);
  void MoveReverse(platform::TweenPosition* tween);
  // Freezes the page as a still image in its place (hiding the native view), and back.
  void SetWebviewBackBuffer() override;
  void UnsetWebviewBuffer() override;
  bool IsSetWebviewBackBuffer() const;

  platform::WebView* WebViewObject() const;
  bool CanGoBack() const;
  void GoBack();
  int GetScrollX() const;
  int GetScrollY() const;
  void SetScrollX(float x);
  void SetScrollY(float y);
  void SetVisibility(bool visible);
  void StopWebScroll();
  void StartWebScroll();
  int GetKeyboardHeight() const;
  void SetDragMode(WebViewController::DragMode mode);
  bool IsKeyboardVisible() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  void SynchronizeWebSurface() override { SynchronizeWebviewTest(); }
  void MoveWebSurfaceWith(platform::Tweener* tween, bool forward) override;

  // The facade while the World that gave it lives, and the host while it lives: this view may be
  // destroyed after both, when the scene goes.
  IWorldWebView* Facade() const;
  IGameUI* Host() const;
  // Closes the open controller, then opens one for cmd into wc.
  void OpenController(EWebCommand cmd, const Actions& actions);
  // Canvas units as screen pixels, truncated.
  int ToScreenPixels(float canvasUnits) const;

 private:
  void CreateWebviewTest();
  void SetWebviewBackBufferTransform();
  platform::Routine JobFollow(platform::TweenPosition* tween);
  platform::Routine JobRefreshStill(platform::Task<std::shared_ptr<platform::Texture>> capture, uint64_t parking);

  platform::OwnerRef facadeOwner_;
  platform::OwnerRef hostOwner_;
  platform::ObjectRef webviewTest_;
  uint64_t parking_ = 0;
};

}  // namespace UI
