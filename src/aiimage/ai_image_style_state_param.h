#pragma once

#include <memory>
#include <optional>

#include "aiimage/tables/ai_image_save_structure.h"
#include "app/states/game_state_param.h"

// What opens StateAIimageStyle: settings to show again, or none for a fresh choice.
class AIimageStyleStateParam : public AbstractGameStateParam {
 public:
  std::optional<AIimageSaveStructure> savedData;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<AIimageStyleStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
