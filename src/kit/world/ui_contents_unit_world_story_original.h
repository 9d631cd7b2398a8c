#pragma once

#include <memory>
#include <string_view>

#include "kit/world/ui_contents_unit_world_original.h"

namespace UI {

// The world card of the story lists: the family's card with the original mark beside a title that makes room for
// it, and the member count always alone.
class UI_ContentsUnit_World_StoryOriginal : public UI_ContentsUnit_World_Original {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_StoryOriginal";
  static constexpr float kTitleWidthWithMark = 230;
  static constexpr float kTitleWidth = 250;

  platform::GameObject* objOriginalMark = nullptr;

  using UI_ContentsUnit_World_Original::SetData;
  void SetData(const WorldViewStructure& data) override;
  void SetUserCount(bool isOriginalType, int count, int max) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
