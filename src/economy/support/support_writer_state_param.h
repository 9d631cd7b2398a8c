/*
 * Carries the writer's key and name into the support-writing state and can copy itself under
 * another command.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"

// What opens StateSupportWriter: the writer to support.
class SupportWriterStateParam : public LoadStateParam {
 public:
  int32_t writerUserKey = 0;
  std::string writerName;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<SupportWriterStateParam>(*this);
    // A cmd of -1 keeps the value already copied from this object.
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
