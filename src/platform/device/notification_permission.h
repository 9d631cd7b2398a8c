#pragma once

namespace platform {

// Whether the device lets this app show notifications.
class NotificationPermission {
 public:
  virtual ~NotificationPermission() = default;
  virtual bool AreNotificationsEnabled() = 0;
};

// This machine's permission: a plain switch the driver or a test sets. This machine shows every notification the
// push stand-in hands it, so the switch starts on.
class LocalNotificationPermission : public NotificationPermission {
 public:
  explicit LocalNotificationPermission(bool enabled = true);

  bool AreNotificationsEnabled() override;
  void SetEnabled(bool enabled);

 private:
  bool enabled_;
};

}  // namespace platform
