#pragma once

#include <cstdint>

// Which worlds a world list shows: the signed-in user's created or joined worlds, or another user's.
enum class eWorldListType : int32_t {
  Own_Owner = 0,
  Own_Join = 1,
  Other_Owner = 2,
  Other_Join = 3,
};
