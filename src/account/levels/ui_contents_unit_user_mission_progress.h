#pragma once

#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// The user's level badge, level, next-level line and experience bar, after the shared progress rule.
class UI_ContentsUnit_UserMission_Progress : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_UserMission_Progress";
  static constexpr float kHeight = 200;

  platform::Image* imgGrade = nullptr;
  platform::Text* textGrade = nullptr;
  platform::Text* textNextGrade = nullptr;
  platform::Slider* sliderExp = nullptr;
  platform::Text* textExpPercentage = nullptr;

  void SetData(const UserLevelStructure& data);
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
