#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "net/messages/studio_messages.h"
#include "platform/image/texture.h"

namespace UI {

class UI_ContentsUnit_My_ProfileImage_Element;

// One row of the preset grid: up to three presets; a slot past the list's end is hidden.
class UI_ContentsUnit_My_ProfileImage : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_My_ProfileImage";
  static constexpr int kSlots = 3;

  // The presets of one row, as the grid hands them over.
  struct Row {
    std::vector<IllustUrlStructure> items;
  };

  std::array<UI_ContentsUnit_My_ProfileImage_Element*, kSlots> cells{};
  std::function<void(const std::string&, std::shared_ptr<platform::Texture>)> OnClick;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
