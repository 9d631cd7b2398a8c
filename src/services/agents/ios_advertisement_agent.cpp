/*
 * Holds at most one agent in a function-local static: Instance() makes it on demand, HasInstance()
 * only looks, and after Destroy() the next Instance() makes another.
 */
#include "services/agents/ios_advertisement_agent.h"

std::unique_ptr<IOSAdvertisementAgent>& IOSAdvertisementAgent::Slot() {
  static std::unique_ptr<IOSAdvertisementAgent> instance;
  return instance;
}

IOSAdvertisementAgent& IOSAdvertisementAgent::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<IOSAdvertisementAgent>();
  return *slot;
}

bool IOSAdvertisementAgent::HasInstance() { return Slot() != nullptr; }

void IOSAdvertisementAgent::Destroy() { Slot().reset(); }
