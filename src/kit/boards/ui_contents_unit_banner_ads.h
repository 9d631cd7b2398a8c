#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// The reward-ad banner a comment list may show among its precede cells: a guide and one button that starts the
// board's reward-ad flow.
class UI_ContentsUnit_Banner_Ads : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Banner_Ads";

  platform::Button* btn = nullptr;
  platform::Text* txtGuide = nullptr;

  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}
  // A later binding replaces the earlier one, so one tap starts one flow.
  void SetButton(std::function<void()> onClickButton);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  std::function<void()> onClickButton_;
};

}  // namespace UI
