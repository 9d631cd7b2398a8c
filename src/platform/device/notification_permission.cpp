#include "platform/device/notification_permission.h"

namespace platform {

LocalNotificationPermission::LocalNotificationPermission(bool enabled) : enabled_(enabled) {}

bool LocalNotificationPermission::AreNotificationsEnabled() { return enabled_; }

void LocalNotificationPermission::SetEnabled(bool enabled) { enabled_ = enabled; }

}  // namespace platform
