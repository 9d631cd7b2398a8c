#pragma once

#include <cstdint>

#include "app/states/state_messages.h"

// The user joined a world, applied to it, or was already in it.
class WorldJoinMessage : public AbstractStateMessage {
 public:
  enum class eResult : int32_t { Joined = 0, Requested = 1, AlreadyJoined = 2 };
  WorldJoinMessage(eResult result, int32_t world_key) : result(result), world_key(world_key) {}
  eResult result;
  int32_t world_key;
};
