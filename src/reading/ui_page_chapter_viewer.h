#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/webview/ui_webview.h"

namespace UI {

// The chapter viewer's page: the backend's chapter page in a web view over the whole screen.
class UI_Page_Chapter_Viewer : public UI_Webview {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Chapter_Viewer";

  // A web view is open on the page.
  bool IsLoaded() const { return wc != nullptr; }
  // Opens a web view for cmd whose page messages reach actions[0] and finished loads actions[1], in drag-within-page
  // mode, and loads the address.
  void LoadUrl(EWebCommand cmd, const std::string& api, const std::optional<Params>& param, Actions actions) override;
  // The next address in the open web view, shown; nothing without one.
  void MoveUrl(const std::string& api, const std::optional<Params>& param = std::nullopt);
  void EvaluateJavaScript(const std::string& cmd);
  // Once: closes the web view and destroys the page.
  void Dispose(bool disposing) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
