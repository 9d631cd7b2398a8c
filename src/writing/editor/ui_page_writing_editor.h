#pragma once

#include <memory>
#include <string_view>

#include "services/webview/ui_webview.h"

namespace UI {

// The chapter editor's page: the backend's editor page in a web view over the whole screen.
class UI_Page_Writing_Editor : public UI_Webview {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Writing_Editor";

  // Once: closes the web view and destroys the page.
  void Dispose(bool disposing) override;
  float BottomHeight() const { return bottomHeight; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
