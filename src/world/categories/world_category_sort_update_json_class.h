#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One element of the category order sent to the server.
struct WorldCategorySortUpdateJsonClass {
  int32_t world_list_key = 0;
  int32_t sort = 0;

  // The order as the server reads it: a compact JSON array of {"world_list_key":k,"sort":n} objects.
  static std::string ToJson(const std::vector<WorldCategorySortUpdateJsonClass>& order);
};
