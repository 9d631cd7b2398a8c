/*
 * Drives the web view of a full-screen page through the inherited pointer wc. LoadUrl has to come
 * first, since it opens the controller; MoveUrl and EvaluateJavaScript then reuse it and do
 * nothing while wc is null. Dispose ends both the view and the page object.
 */
#include "reading/ui_page_chapter_viewer.h"

namespace UI {

void UI_Page_Chapter_Viewer::LoadUrl(EWebCommand cmd, const std::string& api, const std::optional<Params>& param,
                                     Actions actions) {
  OpenController(cmd, actions);
  // OpenController may leave no web view behind.
  if (!wc) return;
  wc->SetDragMode(WebViewController::DragMode::DragWithinPage);
  if (param)
    wc->LoadUrl(api, *param);
  else
    wc->LoadUrl(api);
}

void UI_Page_Chapter_Viewer::MoveUrl(const std::string& api, const std::optional<Params>& param) {
  if (!wc) return;
  wc->SetVisibility(true);
  if (param)
    wc->LoadUrl(api, *param);
  else
    wc->LoadUrl(api);
}

void UI_Page_Chapter_Viewer::EvaluateJavaScript(const std::string& cmd) {
  if (wc && !cmd.empty()) wc->EvaluateJS(cmd);
}

void UI_Page_Chapter_Viewer::Dispose(bool disposing) {
  if (disposedValue) return;
  // The base closes first, while the page object it belongs to still exists.
  UI_Webview::Dispose(disposing);
  if (disposing) platform::GameObject::Destroy(&gameObject());
}

std::unique_ptr<platform::GameObject> UI_Page_Chapter_Viewer::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  root->AddComponent<UI_Page_Chapter_Viewer>();
  return root;
}

}  // namespace UI
