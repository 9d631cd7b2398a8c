#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/host/e_web_command.h"
#include "app/views/ui_base.h"
#include "services/webview/web_view_controller.h"

class IWorldWebView;

namespace UI {

class UI_Contents_MainMenuBar;

// The page of the titled web page screen: the common top bar over a native web view that fills the
// rest of the screen. A tap on the bar scrolls the page to its top.
class UI_Page_Setting_Condition : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Setting_Condition";
  using Params = std::vector<std::pair<std::string, std::string>>;

  UI_Contents_MainMenuBar* uiBar = nullptr;
  std::shared_ptr<WebViewController> wc;
  // The bar above the page, in canvas units.
  float topHeight = 0;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Opens a web view for cmd below the bar and loads api: a path under the server address (with the
  // parameters as its query), or a whole address as it is. actions: result, then page loaded.
  void LoadUrl(EWebCommand cmd, const std::string& api, const Params& params, WebViewController::Actions actions);
  void Show() override;
  void Hide() override;
  void ScrollToTop() override;
  void Dispose(bool disposing) override;

  // The address LoadUrl loads for api and params.
  static std::string AddressOf(const std::string& api, const Params& params);
  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void OnDestroy() override;

 private:
  IWorldWebView* iWebView = nullptr;
  // The host behind iWebView: a page destroyed with the whole host asks nothing of it.
  platform::OwnerRef host_;
};

}  // namespace UI
