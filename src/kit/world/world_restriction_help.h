#pragma once

#include <string>

#include "app/controls/tap_latch.h"
#include "net/messages/support_messages.h"
#include "platform/runtime/owner.h"

class IGameUI;
class IGameApplication;

// What a restricted world's card offers: why the world was restricted, and the support channel to ask about it.
class WorldRestrictionHelp {
 public:
  // Asks the server why the world is restricted and shows it; a refused answer shows the invalid-block notice. The
  // answer reaches nothing once owner is gone.
  static void ShowReason(IGameUI* ui, platform::OwnerRef owner, int worldKey);
  // The same for any restricted target (a user's own account among them); hold lets go once the answer came.
  static void ShowReason(IGameUI* ui, platform::OwnerRef owner, eReportType type, int targetKey,
                         UI::TapLatch::Hold hold = {});
  // Opens the settings' support channel in the device browser; only a web (http or https) address is opened.
  static bool OpenInquiry(IGameApplication* app);
  static bool IsWebAddress(const std::string& address);
};
