#include "world/home/ui_popup_widget.h"

#include "platform/scene/game_object.h"

namespace UI {

void UI_Popup_Widget::SetData(eWidgetCategory c, std::shared_ptr<platform::Texture>, int, const std::string&, int, bool,
                              int, AbstractWidget*) {
  category = c;
}

std::unique_ptr<platform::GameObject> UI_Popup_Widget::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<UI_Popup_Widget>();
  return root;
}

}  // namespace UI
