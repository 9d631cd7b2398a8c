#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/states/game_state_param.h"

// What opens StateAIimageResult: the image task and the addresses of the images it made.
class AIimageResultStateParam : public LoadStateParam {
 public:
  bool isFreePrompt = false;
  int32_t task_id = 0;
  std::vector<std::string> image_urls;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<AIimageResultStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
