#pragma once

#include <cstdint>

// A deep-link action waiting until the main screen can run it: an eHomeModuleActionType as its number
// (WorldView 0 opens a world's home, NovelView 1 a book's page) and the target's key.
struct DynamicLinkData {
  int32_t actionType = 0;
  int32_t targetKey = 0;
};
