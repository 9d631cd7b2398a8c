/*
 * Fills label rows up to the shortest of four lists: three titles with two contents fill at most
 * two rows, and null labels are skipped.
 */
#include "app/popups/ui_popup_common_g.h"

#include <algorithm>

namespace UI {

UI_Popup_Common_G* UI_Popup_Common_G::SetTexts(const std::vector<std::string>& title,
                                               const std::vector<std::string>& content) {
  const size_t rows = std::min({title.size(), content.size(), titles.size(), contents.size()});
  for (size_t i = 0; i < rows; ++i) {
    if (titles[i]) titles[i]->text = title[i];
    if (contents[i]) contents[i]->text = content[i];
  }
  return this;
}

}  // namespace UI
