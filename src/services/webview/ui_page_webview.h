#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/webview/ui_webview.h"

namespace UI {

class UI_Contents_MainMenuBar;

// A full page that shows one backend page below its main menu bar.
class UI_Page_Webview : public UI_Webview {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Webview";

  UI_Contents_MainMenuBar* topUI = nullptr;
  UI_Contents_MainMenuBar* TopMainMenuBar() const { return topUI; }

  // Once: closes the web view and destroys the page.
  void Dispose(bool disposing) override;
  // Opens a controller for cmd below the bar and loads the backend's address of api (with the
  // pairs of param, when given).
  void LoadUrl(EWebCommand cmd, const std::string& api, const std::optional<Params>& param, Actions actions) override;
  void ChangeUrl(const std::string& api, const Params& param) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
