/*
 * Maps category kinds to their names and display texts through a table indexed by the enum value.
 */
#include "kit/world/e_world_detail_category.h"

#include <array>

#include "content/texts/txt_mgr.h"

namespace {

// The order must follow the enum: entry 3 is Place because its value is 3.
constexpr std::array<std::string_view, 12> kNames = {"Custom",  "Concept",        "Character",    "Place",
                                                     "Event",   "Religion",       "SocialSystem", "ScienceTech",
                                                     "Clothes", "Transportation", "Monster",      "Max"};

}  // namespace

std::string_view WorldDetailCategoryName(eWorldDetailCategory category) {
  const auto index = static_cast<int32_t>(category);
  // Rejects negatives, and 11 too, although the table has an entry for it.
  if (index < 0 || index >= static_cast<int32_t>(eWorldDetailCategory::Max)) return {};
  return kNames[static_cast<size_t>(index)];
}

std::string WorldDetailCategoryDisplayName(eWorldDetailCategory category) {
  const std::string_view name = WorldDetailCategoryName(category);
  return name.empty() ? std::string() : TxtMgr::Get("Category_" + std::string(name));
}
