#pragma once

#include <cstdint>

#include "app/states/state_messages.h"

// The data of a world changed; its open world home reloads its information.
class RefreshWorldMessage : public AbstractStateMessage {
 public:
  explicit RefreshWorldMessage(int32_t worldKey) : worldKey(worldKey) {}
  int32_t worldKey;
};
