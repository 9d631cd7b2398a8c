#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ui_base.h"
#include "core/e_web_command.h"
#include "core/web_view_controller.h"
#include "platform/scene/widgets.h"

class IWorldWebView;

namespace UI {

// The popup web view of social sign-in, identity verification and web payment: a bar with a back
// button over a native web view that fills the rest of the screen. The back button and the back
// key close it.
class UI_Popup_Webview : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Webview";
  // The bar above the page, in canvas units.
  static constexpr float kTopHeight = 150;
  using Params = std::vector<std::pair<std::string, std::string>>;

  platform::Button* btnBack = nullptr;
  float topHeight = kTopHeight;
  std::shared_ptr<WebViewController> wc;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Opens a controller for cmd below the bar and loads url as a whole address; param is not used.
  // actions go to the controller (result, then page loaded).
  void LoadURL(EWebCommand cmd, const std::string& url, const Params& param, WebViewController::Actions actions);
  void Hide() override;
  void ScrollToTop() override;
  void Dispose(bool disposing) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine WatchBackKey();
  // The first action of a payment hears "Cancel" when the user leaves.
  void CancelPayment();

  IWorldWebView* iWebView = nullptr;
  // The host behind iGameUI and iWebView: a popup destroyed with the whole host asks nothing of them.
  platform::OwnerRef host_;
  EWebCommand cmd_ = EWebCommand::Nothing;
  WebViewController::Actions actions_;
  platform::RoutineHandle backKeyWatch_;
};

}  // namespace UI
