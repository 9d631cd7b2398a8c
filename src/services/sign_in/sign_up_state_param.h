#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/game_state_param.h"

// The account the sign-up screen registers when a social sign-in found no user: the provider, and
// the provider's account id and access token as the backend reported them.
class SignUpStateParam : public AbstractGameStateParam {
 public:
  SignUpStateParam() = default;
  explicit SignUpStateParam(int cmd) : AbstractGameStateParam(cmd) {}

  // SNS_Type; 0 (Guest) when absent.
  int32_t snsType = 0;
  std::string snsId;
  std::string accessToken;
  // The client type sent with the registration.
  int32_t ctype = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<SignUpStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
