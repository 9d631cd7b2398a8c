#pragma once

#include <functional>
#include <memory>

#include "platform/device/notification_permission.h"

// Whether the device lets the app show notifications: the push settings page and the talk alarm ask it.
class AndroidNotificationStatus {
 public:
  using Maker = std::function<std::unique_ptr<platform::NotificationPermission>()>;

  // Asks the device's permission checker, which is made on first use and kept for the app's lifetime.
  static bool AreNotificationsEnabledInternal();

  // What makes the checker: this machine's local one unless the driver or a test says otherwise. A checker
  // made before is dropped, so the next question makes a new one with this maker.
  static void SetMaker(Maker maker);

 private:
  struct State {
    Maker maker;
    std::unique_ptr<platform::NotificationPermission> utilsClass;
  };
  static State& Shared();
};
