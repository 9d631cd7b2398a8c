/*
 * Builds the labelled unit with both texts on one line, the label 720 / 4 = 180 left of the
 * centre.
 */
#include "world/sheets/view/ui_contents_unit_character_titletextb_view.h"

namespace UI {

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_TitleTextB_View::BuildTemplate() {
  return BuildLabelledTemplate<UI_ContentsUnit_Character_TitleTextB_View>(false);
}

}  // namespace UI
