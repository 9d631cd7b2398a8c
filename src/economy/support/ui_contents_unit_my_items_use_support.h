#pragma once

#include <string_view>

#include "economy/items/ui_contents_unit_my_items_support.h"

namespace platform {
class Button;
}

namespace UI {

// A support item to spend: the item unit of the user's items, tappable.
class UI_ContentsUnit_MyItems_Use_Support : public UI_ContentsUnit_MyItems_Support {
 public:
  platform::Button* btnMain = nullptr;

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name, platform::Vector2 place);
};

}  // namespace UI
