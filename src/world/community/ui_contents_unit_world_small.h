#pragma once

#include <memory>
#include <string_view>

#include "world/community/ui_contents_unit_world_original.h"

namespace UI {

// The small world tile of world strips: the family's card in a smaller frame, filled from WorldViewStructure
// rows; a tap reports the world key.
class UI_ContentsUnit_World_Small : public UI_ContentsUnit_World_Original {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Small";

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
