/*
 * Writes the description if its label exists, then leaves the rows to the base overload; returns
 * the derived type for chaining.
 */
#include "app/popups/ui_popup_common_g2.h"

namespace UI {

UI_Popup_Common_G2* UI_Popup_Common_G2::SetTexts(const std::string& descText, const std::vector<std::string>& title,
                                                 const std::vector<std::string>& content) {
  if (desc) desc->text = descText;
  UI_Popup_Common_G::SetTexts(title, content);
  return this;
}

}  // namespace UI
