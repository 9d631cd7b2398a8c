#pragma once

#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One world the user belongs to: its badge, level, title, next-level line and experience bar, after the shared
// progress rule with the world level table.
class UI_ContentsUnit_WorldMission_Progress : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_WorldMission_Progress";
  static constexpr float kHeight = 180;

  platform::Image* imgLevel = nullptr;
  platform::Text* textLevel = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textNextLevel = nullptr;
  platform::Slider* sliderExp = nullptr;
  platform::Text* textPercentage = nullptr;

  void SetData(const WorldLevelStructure& data);
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
