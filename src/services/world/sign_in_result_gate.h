#pragma once

#include <cstdint>

#include "net/messages/account_messages.h"

// Which sign-in results count for one sign-in the user started: only those of the provider the user tapped,
// whatever page delivered them. Another provider's result is ignored and said so once per sign-in, without its
// text, since a result carries that account's token.
class SignInResultGate {
 public:
  explicit SignInResultGate(SNS_Type chosen) : chosen_(chosen) {}
  bool Admits(int32_t resultSnsType);

 private:
  SNS_Type chosen_;
  bool told_ = false;
};
