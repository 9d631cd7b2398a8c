#pragma once

#include <functional>
#include <string>

#include "app/e_game_state.h"

// Push messaging, analytics and dynamic links. The host launches it with its deep-link handler.
class FirebaseAgent {
 public:
  static FirebaseAgent& Instance();

  void Launch(std::function<void(const std::string&)> onDynamicLink);
  bool IsLaunched() const { return launched_; }
  // Analytics collection is switched on once start-up has passed its deferred-link step.
  void SetAnalyticsCollectionEnabled() { analyticsCollectionEnabled_ = true; }
  bool IsAnalyticsCollectionEnabled() const { return analyticsCollectionEnabled_; }
  // A screen move reserved by an opened push notification; None when nothing is reserved.
  EGameState ReserveState = EGameState::None;

 private:
  std::function<void(const std::string&)> onDynamicLink_;
  bool launched_ = false;
  bool analyticsCollectionEnabled_ = false;
};
