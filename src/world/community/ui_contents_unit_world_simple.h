#pragma once

#include <memory>
#include <string_view>

#include "world/community/ui_contents_unit_world_original.h"

class ManageWorldCategoryDetailStateParam;

namespace UI {

// The family's card showing only a world's cover and title, from a sheet viewer's world.
class UI_ContentsUnit_World_Simple : public UI_ContentsUnit_World_Original {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Simple";
  static constexpr int kSimpleImageSize = 256;

  using UI_ContentsUnit_World_Original::SetData;
  void SetData(const ManageWorldCategoryDetailStateParam& param);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  int MaxImageSize() const override { return kSimpleImageSize; }
};

}  // namespace UI
