/*
 * Builds an overlay from a title bar and a binding form under one root, then fills both in Init
 * and hands each a callback that hides the overlay.
 */
#include "writing/editor/legacy/ui_content_binding.h"

#include "app/controls/ui_contents_total_depth_menu.h"
#include "platform/scene/widgets.h"
#include "writing/editor/legacy/ui_page_binding.h"

namespace UI {

using platform::GameObject;

void UI_Content_Binding::Init(const std::string& bookTitle, const std::vector<BindPageInfo>& targetPages,
                              IGameUI* iUI) {
  if (top) {
    top->Initialize(iUI);
    top->SetData_CenterTextTitleOnly(bookTitle);
    // Closing only deactivates the object, so the same view can be filled again.
    top->onClose = [this] { gameObject().SetActive(false); };
  }
  if (pageBinding) pageBinding->Init(targetPages, iUI, [this] { gameObject().SetActive(false); });
}

std::unique_ptr<GameObject> UI_Content_Binding::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Content_Binding>();
  // The form's template is a tree of its own; the root takes ownership and the view keeps a plain
  // pointer.
  view->pageBinding = root->Adopt(UI_Page_Binding::BuildTemplate())->GetComponent<UI_Page_Binding>();
  view->top = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "Top");
  return root;
}

}  // namespace UI
