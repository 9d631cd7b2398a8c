#pragma once

#include <cstdint>

// A deep-link action waiting until the main screen can run it.
struct DynamicLinkData {
  int32_t actionType = 0;
  int32_t targetKey = 0;
};
