/*
 * Runs a web view page whose bottom edge can be raised. Loading and changing the address pass
 * straight to UI_Webview, while SetBottom converts a height and applies it to the layout and the
 * web view.
 */
#include "writing/editor/ui_page_writing_publish.h"

#include "app/host/i_game.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"

namespace UI {

void UI_Page_Writing_Publish::Dispose(bool disposing) {
  if (disposedValue) return;
  UI_Webview::Dispose(disposing);
  platform::GameObject::Destroy(&gameObject());
}

void UI_Page_Writing_Publish::LoadUrl(EWebCommand cmd, const std::string& api, const std::optional<Params>& param,
                                      Actions actions) {
  UI_Webview::LoadUrl(cmd, api, param, std::move(actions));
}

void UI_Page_Writing_Publish::ChangeUrl(const std::string& api, const Params& param) {
  UI_Webview::ChangeUrl(api, param);
}

void UI_Page_Writing_Publish::SetBottom(float height) {
  // A height of -1 keeps the last bottomHeight and just applies it again.
  if (height != -1) {
    IGameUI* host = Host();
    const float canvasHeight = host ? host->CanvasRectTransform().rect().size().y : 0;
    const float screenHeight = static_cast<float>(platform::Runtime::Instance().device().ScreenHeight());
    // Screen pixels become canvas units: 300 on a 2400 pixel screen with a 1920 unit canvas gives
    // 240. Without a host the result is 0.
    bottomHeight = screenHeight > 0 ? height * canvasHeight / screenHeight : 0;
  }
  if (rtWebviewTest) rtWebviewTest->SetOffsetMin({rtWebviewTest->offsetMin().x, bottomHeight});
  // The web view's margins are in screen pixels, so the canvas value is converted back.
  if (wc) wc->SetMargins(wc->left, wc->top, wc->right, ToScreenPixels(bottomHeight));
}

std::unique_ptr<platform::GameObject> UI_Page_Writing_Publish::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  root->AddComponent<UI_Page_Writing_Publish>();
  return root;
}

}  // namespace UI
