#pragma once

#include <cstdint>

// Where the user stands with a world a card shows: the card's join controls follow it.
enum class eWorldJoinState : int32_t { None = 0, Standby = 1, Joined = 2, Disable = 3 };
