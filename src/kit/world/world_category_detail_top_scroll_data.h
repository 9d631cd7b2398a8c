#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/world/world_category_detail_simple_scroll_data.h"
#include "net/messages/world_home_messages.h"

// One category row of a world's category list: its name, key, kind, page count and its page cells.
struct WorldCategoryDetailTopScrollData {
  std::string categoryName;
  int32_t worldListKey = -1;  // -1: a category the world does not have yet
  int32_t categoryKey = 0;
  int32_t totalCount = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  std::vector<std::shared_ptr<WorldCategoryDetailSimpleScrollData>> datas;
};
