#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/data_manager.h"
#include "net/messages/support_messages.h"
#include "platform/scene/widgets.h"

class IGameUI;

// One achievement-badge slot of a cell template: the mission it stands for, its picture, label and
// button, and the achievement record matched to it.
struct BadgeStructure {
  int32_t mission_key = 0;
  platform::Image* imgBadge = nullptr;
  platform::Text* txtName = nullptr;
  platform::Button* btnAction = nullptr;
  // Empty until filled, and when no record has this slot's mission.
  std::optional<AchievementStructure> data;
  // Shown while the badge is not earned.
  std::shared_ptr<platform::Sprite> sprDefault;
  // Text-table key of the label.
  std::string nameDefault;

  // The label from nameDefault, data from the first record with this slot's mission, and the
  // picture of that record's grade from the grade table (the default one while no grade is reached).
  void Fill(const std::vector<AchievementStructure>& records, const DataTable<ACHIEVEMENT_DATA>& grades, IGameUI* ui);
};
