#pragma once

#include <memory>
#include <string>

#include "app/host/e_web_command.h"
#include "app/states/game_state_param.h"

// The state parameter of a pending web link: which page to open in which web view.
class WebviewStateParam : public LoadStateParam {
 public:
  explicit WebviewStateParam(int uid) : uid(uid) {}

  int uid = 0;
  EWebCommand webCmd = EWebCommand::Nothing;
  std::string api;
  std::string key;
  std::string id;
  float sliderPeriodValue = -1;

  // The copy keeps this parameter's uid.
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<WebviewStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
