#pragma once

#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"

namespace UI {

// The strip above the first notice card: it shows no row of its own.
class UI_ContentsUnit_NoticeElement_Top : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_NoticeElement_Top";
  static constexpr float kHeight = 24;

  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
