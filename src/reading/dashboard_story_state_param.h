#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"

// What opens StateDashboard_Story, StateDashboard_Rating and StateDashboard_Message: the book, and its name for the
// rating list's heading.
class DashboardStoryStateParam : public LoadStateParam {
 public:
  int32_t book_key = 0;
  std::string book_nm;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<DashboardStoryStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
