#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"

// What a sub-tab opens a screen of one of its home categories with: StateRecommendStory, StateOriginalWorldList.
class HomeTabStateParam : public LoadStateParam {
 public:
  // The home tab key of the module or category.
  int32_t hometab_key = 0;
  // The module's title, for the world lists; recommendations leave it empty.
  std::string title;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<HomeTabStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
