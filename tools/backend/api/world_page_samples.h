#pragma once

// Sample pages of the Kakao sample user's world. Internal to the backend.

#include <string>
#include <vector>

#include "backend/api/world_support.h"

namespace backend::world {

// The place category of the Kakao sample user's world (2801): more pages than one list page of 30 shows.
inline constexpr int kKakaoPlaceCategory = 2801 * kCategoryFactor + 3;
inline constexpr int kKakaoPlacePageCount = 32;

// The extra pages of that category, written by the world's owner, oldest first; their keys follow the category's
// sample page. home is the world's home record (its original type and level go on every page).
std::vector<Json> KakaoPlacePages(int ownerKey, const std::string& ownerNick, const Json& home);

}  // namespace backend::world
