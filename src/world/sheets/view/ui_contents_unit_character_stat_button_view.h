#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/world_page_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One text row under the stat chart: a stat's name and value in the template's format.
class UI_ContentsUnit_Character_Stat_Button_View : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Stat_Button_View";
  static constexpr float kRowHeight = 50;

  platform::Text* txtContents = nullptr;
  // The row's text as the template delivers it: {0} the name, {1} the value.
  std::string strFormat;
  // The pair the row shows, and its place in the component's pairs.
  WorldCharacterComponentContent Data;
  int dataIndex = -1;

  void Set(const std::string& key, const std::string& value);
  // Rows do not scroll.
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
