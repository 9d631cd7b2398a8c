/*
 * Admits a result only when its provider number equals the chosen one; the first mismatch logs a
 * warning, later ones are refused silently.
 */
#include "services/world/sign_in_result_gate.h"

#include "platform/log/debug.h"

bool SignInResultGate::Admits(int32_t resultSnsType) {
  if (resultSnsType == static_cast<int32_t>(chosen_)) return true;
  if (!told_) {
    told_ = true;
    Debug::LogWarning("SocialLogin - a sign-in result for " + NameOf(static_cast<SNS_Type>(resultSnsType)) +
                      " was ignored: the user chose " + NameOf(chosen_));
  }
  return false;
}
