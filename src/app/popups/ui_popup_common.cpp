/*
 * Writes the title and places title and body 20 below their stored positions, so repeated calls do
 * not add up.
 */
#include "app/popups/ui_popup_common.h"

namespace UI {

void UI_Popup_Common::SetTitle(const std::string& text) {
  if (title) title->text = text;
}

void UI_Popup_Common::SetPosition() {
  if (rtTitle) rtTitle->anchoredPosition = {storedTitlePos.x, storedTitlePos.y - kPositionShift};
  if (rtContents) rtContents->anchoredPosition = {storedContentsPos.x, storedContentsPos.y - kPositionShift};
}

}  // namespace UI
