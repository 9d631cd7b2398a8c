#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"
#include "platform/image/texture.h"

// What opens StateAIimagePhotoCard: the picture chosen from a result, and its address.
class AIimagePhotoCardStateParam : public AbstractGameStateParam {
 public:
  int32_t task_id = 0;
  std::shared_ptr<platform::Texture> texture;
  std::string url;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<AIimagePhotoCardStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
