#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kit/world/ui_contents_unit_world_original.h"

namespace UI {

// The family's card showing only a world's cover and title: the world a sheet viewer opened on.
class UI_ContentsUnit_World_Simple : public UI_ContentsUnit_World_Original {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Simple";
  static constexpr int kSimpleImageSize = 256;

  using UI_ContentsUnit_World_Original::SetData;
  // The sheet viewer's world by its key, title and cover path (its parameter's worldKey, worldTitle and
  // worldimg_url).
  void SetData(int worldKey, const std::string& worldTitle, const std::string& worldimg_url);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  int MaxImageSize() const override { return kSimpleImageSize; }
};

}  // namespace UI
