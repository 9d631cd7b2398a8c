/*
 * Carries the FAQ entries handed to a screen state, and clones itself with its own copy of the
 * list.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/states/game_state_param.h"
#include "net/messages/service_messages.h"

// The questions to list.
class SettingFAQStateParam : public LoadStateParam {
 public:
  std::vector<FaqStructure> datas;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<SettingFAQStateParam>(*this);
    // -1 keeps the cmd copied from this object.
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
