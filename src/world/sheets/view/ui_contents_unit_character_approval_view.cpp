/*
 * Builds a bar with refuse on the left and approve on the right, and writes both captions from the
 * text table in Awake. Clicks are not handled here; the buttons are only exposed.
 */
#include "world/sheets/view/ui_contents_unit_character_approval_view.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{720, 120};
constexpr platform::Vector2 kButtonSize{300, 90};
}  // namespace

void UI_ContentsUnit_Character_Approval_View::Awake() {
  Base::Awake();
  if (txtApproval) txtApproval->text = TxtMgr::Get("Btn_Approval");
  if (txtCancel) txtCancel->text = TxtMgr::Get("Btn_Refuse");
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Approval_View::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_Character_Approval_View>();
  // The centres lie a quarter of the width from the middle, at -180 and 180, so two buttons 300
  // wide leave a gap of 60.
  view->btnCancel = parts::TextButton("BtnCancel", root.get(), {-kSize.x / 4, 0}, kButtonSize, view->txtCancel);
  view->btnApproval = parts::TextButton("BtnApproval", root.get(), {kSize.x / 4, 0}, kButtonSize, view->txtApproval);
  return root;
}

}  // namespace UI
