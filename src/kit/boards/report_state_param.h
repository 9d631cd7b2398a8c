#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"
#include "net/messages/support_messages.h"

// What opens StateReport: what is reported, its key and its title.
class ReportStateParam : public LoadStateParam {
 public:
  eReportType reportType = eReportType::None;
  int32_t targetKey = 0;
  std::string strTarget;
  // A description of what is reported, beside its name.
  std::string strDesc;
  // Where the reported thing was seen; 1 for a line of the live chat.
  int32_t req_type = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<ReportStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
