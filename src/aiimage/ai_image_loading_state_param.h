#pragma once

#include <cstdint>
#include <memory>

#include "app/states/game_state_param.h"

// What opens StateAIimageLoading: the image task being drawn and how many tasks were ahead of it.
class AIimageLoadingStateParam : public AbstractGameStateParam {
 public:
  bool isFreePrompt = false;
  int32_t task_id = 0;
  // Tasks ahead in the service's queue when the screen opens.
  int32_t waiting_count = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<AIimageLoadingStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
