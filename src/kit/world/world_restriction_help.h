#pragma once

#include <string>

#include "platform/runtime/owner.h"

class IGameUI;
class IGameApplication;

// What a restricted world's card offers: why the world was restricted, and the support channel to ask about it.
class WorldRestrictionHelp {
 public:
  // Asks the server why the world is restricted and shows it; a refused answer shows the invalid-block notice. The
  // answer reaches nothing once owner is gone.
  static void ShowReason(IGameUI* ui, platform::OwnerRef owner, int worldKey);
  // Opens the settings' support channel in the device browser; only a web (http or https) address is opened.
  static bool OpenInquiry(IGameApplication* app);
  static bool IsWebAddress(const std::string& address);
};
