#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/webview/ui_webview.h"

namespace UI {

// The chapter publish screen's page: the backend's note page in a web view over the whole page.
class UI_Page_Writing_Publish : public UI_Webview {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Writing_Publish";

  // Once: closes the web view and destroys the page.
  void Dispose(bool disposing) override;
  void LoadUrl(EWebCommand cmd, const std::string& api, const std::optional<Params>& param, Actions actions) override;
  void ChangeUrl(const std::string& api, const Params& param) override;

  float BottomHeight() const { return bottomHeight; }
  // An inset of height screen pixels under the web area, kept in canvas units; -1 keeps the one stored.
  void SetBottom(float height);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
