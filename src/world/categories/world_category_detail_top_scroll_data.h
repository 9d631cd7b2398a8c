#pragma once

#include <cstdint>
#include <string>

#include "net/messages/world_home_messages.h"

// One category row of a world's category list: its name, key, kind and page count. Its page cells are not kept
// here yet.
struct WorldCategoryDetailTopScrollData {
  std::string categoryName;
  int32_t worldListKey = -1;  // -1: a category the world does not have yet
  int32_t categoryKey = 0;
  int32_t totalCount = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
};
