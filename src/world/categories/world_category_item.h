#pragma once

#include <cstdint>
#include <optional>

#include "kit/world/e_world_detail_category.h"
#include "net/messages/world_home_messages.h"

// One item of a row of the category add-selection list: an existing category (with its record), or a kind the
// world lacks (without one), numbered by index.
struct WorldCategoryItem {
  std::optional<WorldCategoryStructure> data;
  eWorldDetailCategory category = eWorldDetailCategory::Max;
  int32_t index = 0;
};
