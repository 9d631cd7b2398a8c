#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/webview/ui_webview.h"

namespace UI {

class UI_Contents_TotalDepthMenu;

// A full page that shows a backend page between its title bar and a bottom area with an agree
// button.
class UI_Page_Webview_WriterRegist : public UI_Webview {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Webview_WriterRegist";
  static constexpr float kBottomAreaHeight = 220;

  UI_Contents_TotalDepthMenu* topUI = nullptr;
  UI_Contents_TotalDepthMenu* TopMainMenuBar() const { return topUI; }
  platform::RectTransform* bottomArea = nullptr;
  platform::Button* btnAgree = nullptr;
  // Raised by the agree button; nothing happens while unset.
  std::function<void()> onClickAgree;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Once: closes the web view and destroys the page.
  void Dispose(bool disposing) override;
  // Opens a controller for cmd between the bar and the bottom area (the bar alone while the area is
  // hidden) and loads the backend's address of api.
  void LoadUrl(EWebCommand cmd, const std::string& api, const std::optional<Params>& param, Actions actions) override;
  void ChangeUrl(const std::string& api, const Params& param) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  platform::RectTransform* rtBottomArea = nullptr;
  platform::RectTransform* rtTopUI = nullptr;
  platform::Disposable agreeWatch_;
};

}  // namespace UI
