#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The kinds of a world's categories; a category's catalog key is its kind. Max names no kind.
enum class eWorldDetailCategory : int32_t {
  Custom = 0,
  Concept = 1,
  Character = 2,
  Place = 3,
  Event = 4,
  Religion = 5,
  SocialSystem = 6,
  ScienceTech = 7,
  Clothes = 8,
  Transportation = 9,
  Monster = 10,
  Max = 11,
};

// The member's name ("Place"); empty for a value that names no kind.
std::string_view WorldDetailCategoryName(eWorldDetailCategory category);
// The kind's display name: the text of "Category_<name>".
std::string WorldDetailCategoryDisplayName(eWorldDetailCategory category);
