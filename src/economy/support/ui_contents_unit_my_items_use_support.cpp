/*
 * Builds the item unit in code, with the icon and two labels as children of a root that is itself
 * the button.
 */
#include "economy/support/ui_contents_unit_my_items_use_support.h"

#include "app/views/template_parts.h"

namespace UI {

platform::GameObject* UI_ContentsUnit_MyItems_Use_Support::BuildUnder(platform::GameObject* parent, const char* name,
                                                                      platform::Vector2 place) {
  platform::GameObject* root = parts::Place(name, parent, place, {440, 360});
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_ContentsUnit_MyItems_Use_Support>();
  // Sits on the root beside the background image, so the unit is tapped as a whole; the pair row
  // subscribes to this button.
  view->btnMain = root->AddComponent<platform::Button>();
  view->imgIcon = parts::Place("ImgIcon", root, {0, 40}, {300, 220})->AddComponent<platform::RawImage>();
  view->textName = parts::Label("TextName", root, {0, -110});
  view->textPrice = parts::Label("TextPrice", root, {0, -150});
  return root;
}

}  // namespace UI
