#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/states/game_state_param.h"
#include "net/messages/support_messages.h"

// What opens StateAchievementDetail: the achievement shown, of which book, among all of that book's.
class AchievementDetailStateParam : public LoadStateParam {
 public:
  int32_t mission_key = 0;
  int32_t book_key = 0;
  std::vector<AchievementStructure> achievement_data;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<AchievementDetailStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
