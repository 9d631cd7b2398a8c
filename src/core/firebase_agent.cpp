/*
 * Stores the dynamic-link handler and the launched flag in one instance, created on first use.
 */
#include "core/firebase_agent.h"

FirebaseAgent& FirebaseAgent::Instance() {
  static FirebaseAgent instance;
  return instance;
}

void FirebaseAgent::Launch(std::function<void(const std::string&)> onDynamicLink) {
  onDynamicLink_ = std::move(onDynamicLink);
  launched_ = true;
}
