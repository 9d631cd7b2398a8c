#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"

// The tag whose worlds a tag screen lists.
class TagSearchStateParam : public LoadStateParam {
 public:
  int32_t tagKey = 0;
  // Without the leading "#".
  std::string tag;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<TagSearchStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
