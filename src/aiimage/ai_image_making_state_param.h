#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "aiimage/tables/ai_image_save_structure.h"
#include "app/states/game_state_param.h"

// What opens StateAIimageMaking: the chosen style and gender, the settings to start from, and the key the page saves
// the working settings under.
class AIimageMakingStateParam : public AbstractGameStateParam {
 public:
  std::optional<AIimageSaveStructure> savedData;
  std::string styleStringKey;
  int32_t gender_key = 0;
  int32_t task_id = 0;
  bool isFreePrompt = false;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<AIimageMakingStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
