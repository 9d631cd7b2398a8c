#pragma once

#include <cstdint>
#include <functional>
#include <string>

class IGameUI;

// Identity verification through the backend's web flow; reports "Success" or "Fail".
class PassAuth {
 public:
  enum class AuthType : int32_t { User = 1, Writer = 2, Representative = 3 };

  static void TryAuthentication(IGameUI* iGameUI, AuthType aType, std::function<void(const std::string&)> onComplete,
                                bool isWebviewClose);
};
