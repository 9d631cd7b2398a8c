#pragma once

#include <cstdint>
#include <functional>
#include <string>

class IGameUI;
class IWorldUser;

namespace platform {
struct OwnerRef;
}

// Identity verification through the backend's web flow: the backend names the verification page, the
// popup web view shows it, and its result page's answer (confirmed by the user record's `di` where the
// backend keeps one) becomes "Success" or "Fail". Nothing is kept between calls.
class PassAuth {
 public:
  enum class AuthType : int32_t { User = 1, Writer = 2, Representative = 3 };

  static constexpr const char* kSuccess = "Success";
  static constexpr const char* kFail = "Fail";
  static constexpr const char* kCancel = "cancel";

  // onComplete hears "Success" or "Fail" at most once, and nothing when the user cancels. With
  // isWebviewClose the flow disposes the popup itself where it ends well; otherwise the caller does.
  // Every reply reaches onComplete only while the owner ambient at this call lives.
  static void TryAuthentication(IGameUI* iGameUI, AuthType aType, std::function<void(const std::string&)> onComplete,
                                bool isWebviewClose);

  // The reward coins of a passed verification, asked once: a granted reward sets the user's coins and says so in a
  // popup, a refused or failed one says nothing. `answered` hears the end either way; nothing reaches a gone owner.
  static constexpr int32_t kRewardCoinKey = 7;
  static void ClaimReward(const platform::OwnerRef& owner, IGameUI* ui, IWorldUser* user,
                          std::function<void()> answered = nullptr);
};
