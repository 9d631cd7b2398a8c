/*
 * Puts a native web view below a main menu bar and loads backend pages into it. LoadUrl replaces
 * the open controller, insets it by the bar's current height, then loads; ChangeUrl keeps the
 * controller and its margins and does nothing before a successful LoadUrl.
 */
#include "services/webview/ui_page_webview.h"

#include "app/controls/ui_contents_main_menu_bar.h"

namespace UI {

void UI_Page_Webview::Dispose(bool disposing) {
  // OnDestroy calls Dispose as well, so the page must pass here only once.
  if (disposedValue) return;
  UI_Webview::Dispose(disposing);
  platform::GameObject::Destroy(&gameObject());
}

void UI_Page_Webview::LoadUrl(EWebCommand cmd, const std::string& api, const std::optional<Params>& param,
                              Actions actions) {
  OpenController(cmd, actions);
  if (!wc) return;
  if (topUI) wc->SetMargins(0, ToScreenPixels(topUI->CachedRectTransform().rect().height), 0, 0);
  wc->LoadUrl(api, param.value_or(Params{}));
}

void UI_Page_Webview::ChangeUrl(const std::string& api, const Params& param) {
  if (wc) wc->LoadUrl(api, param);
}

std::unique_ptr<platform::GameObject> UI_Page_Webview::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Webview>();
  page->topUI = UI_Contents_MainMenuBar::BuildUnder(root.get());
  page->topHeight = page->topUI->transform().sizeDelta.y;
  return root;
}

}  // namespace UI
