#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "kit/world/e_world_detail_category.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_ContentsUnit_WorldCategory_Add;

// A block of buttons, one per category kind: the kinds a world has not added yet, and custom categories always,
// can be chosen.
class UI_Contents_WorldCategory_Add : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_WorldCategory_Add";

  // From the template, one per kind.
  std::vector<UI_ContentsUnit_WorldCategory_Add*> buttons;

  // Without addedCategory every button is off.
  void InitContents(int32_t worldKey, const std::vector<eWorldDetailCategory>* addedCategory,
                    std::function<void(eWorldDetailCategory)> onClick, std::function<void()> onCompleteAdd);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
