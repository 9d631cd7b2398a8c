/*
 * Keeps one permission checker for the whole process, made by the maker or, when there is no maker
 * or it returns null, as the local one, and passes each question to it.
 */
#include "services/agents/android_notification_status.h"

AndroidNotificationStatus::State& AndroidNotificationStatus::Shared() {
  static State state;
  return state;
}

bool AndroidNotificationStatus::AreNotificationsEnabledInternal() {
  State& s = Shared();
  if (!s.utilsClass) {
    s.utilsClass = s.maker ? s.maker() : nullptr;
    if (!s.utilsClass) s.utilsClass = std::make_unique<platform::LocalNotificationPermission>();
  }
  return s.utilsClass->AreNotificationsEnabled();
}

void AndroidNotificationStatus::SetMaker(Maker maker) {
  State& s = Shared();
  s.maker = std::move(maker);
  s.utilsClass.reset();
}
