#pragma once

#include <memory>
#include <string>

#include "app/states/game_state_param.h"

// A backend page to show under a title.
class SettingWebviewStateParam : public LoadStateParam {
 public:
  // The page's address as "viewterms" answers it: a path under the server address, or a whole address.
  std::string url;
  // Already a visible text.
  std::string pageTitle;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<SettingWebviewStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
