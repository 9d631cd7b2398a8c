#pragma once

#include <cstdint>
#include <memory>

#include "app/states/game_state_param.h"
#include "net/messages/support_messages.h"

// What opens StateReport; the rest of its fields come with the screen.
class ReportStateParam : public LoadStateParam {
 public:
  // What is reported: a user, for a line of the live chat.
  eReportType reportType = eReportType::None;
  // Where the reported thing was seen; 1 for the live chat.
  int32_t req_type = 0;
  // The key of what is reported (the live line's key).
  int32_t targetKey = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<ReportStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
