/*
 * Builds the editor page's template and tears the page down, disposing the web view before
 * destroying its game object; a call that finds disposedValue set does nothing.
 */
#include "writing/editor/ui_page_writing_editor.h"

namespace UI {

void UI_Page_Writing_Editor::Dispose(bool disposing) {
  if (disposedValue) return;
  UI_Webview::Dispose(disposing);
  platform::GameObject::Destroy(&gameObject());
}

std::unique_ptr<platform::GameObject> UI_Page_Writing_Editor::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  root->AddComponent<UI_Page_Writing_Editor>();
  return root;
}

}  // namespace UI
