/*
 * Fills the title bar in its left-text form and passes close clicks on to the owner, skipping
 * widgets that the bar does not have.
 */
#include "app/ui_contents_total_depth_menu.h"

namespace UI {

void UI_Contents_TotalDepthMenu::Awake() {
  if (!btnClose) return;
  btnClose->onClick().Subscribe(lifetime(), [this] {
    // onClose is read at the click, so it may be set or replaced after Awake.
    if (onClose) onClose();
  });
}

void UI_Contents_TotalDepthMenu::SetData_LeftTextTitleOnly(const std::string& title, bool isShowCloseBtn) {
  if (txtLeftTitle) {
    txtLeftTitle->gameObject().SetActive(true);
    txtLeftTitle->text = title;
  }
  if (txtCenterTitle) txtCenterTitle->gameObject().SetActive(false);
  if (objIconTitle) objIconTitle->SetActive(false);
  if (btnClose) btnClose->gameObject().SetActive(isShowCloseBtn);
}

}  // namespace UI
