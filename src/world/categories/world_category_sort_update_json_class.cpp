/*
 * Writes key and sort pairs out as one compact JSON array in the order given; an empty list gives
 * an empty array.
 */
#include "world/categories/world_category_sort_update_json_class.h"

#include <nlohmann/json.hpp>

std::string WorldCategorySortUpdateJsonClass::ToJson(const std::vector<WorldCategorySortUpdateJsonClass>& order) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const WorldCategorySortUpdateJsonClass& item : order)
    array.push_back(nlohmann::ordered_json{{"world_list_key", item.world_list_key}, {"sort", item.sort}});
  return array.dump();
}
