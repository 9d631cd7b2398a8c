#pragma once

#include <string>
#include <vector>

#include "app/popups/ui_popup_common.h"

namespace UI {

// A confirmation with labelled rows (a title label and a content label per row).
class UI_Popup_Common_G : public UI_Popup_Common {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Common_G";

  std::vector<platform::Text*> titles;
  std::vector<platform::Text*> contents;

  // Fills as many rows as both texts and both label lists have; labels past them keep their text.
  UI_Popup_Common_G* SetTexts(const std::vector<std::string>& title, const std::vector<std::string>& content);
};

}  // namespace UI
