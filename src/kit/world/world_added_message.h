#pragma once

#include <cstdint>

#include "app/states/state_messages.h"

// A world was made or joined; the screens below that list worlds reload them.
class WorldAddedMessage : public AbstractStateMessage {
 public:
  explicit WorldAddedMessage(int32_t worldKey) : worldKey(worldKey) {}
  int32_t worldKey;
};
