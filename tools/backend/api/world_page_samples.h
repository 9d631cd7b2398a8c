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

// The sample writer's own entries in the first category of the writer's world (301): more than one workroom page
// of 20, one of them restricted by the operators; the block reason of that one is a notice of the server's own.
inline constexpr int kWriterEntryCategory = 301 * kCategoryFactor + 1;
inline constexpr int kWriterEntryCount = 23;
inline constexpr int kWriterFirstEntry = kWriterEntryCategory * kPageFactor + 40;
inline constexpr int kWriterRestrictedEntry = kWriterFirstEntry + 5;
inline constexpr const char* kWriterRestrictedNotice =
    "운영 정책 위반으로 제한된 항목입니다. 고객센터로 문의해 주세요.";

// Those entries, oldest first; home is the world's home record.
std::vector<Json> WriterEntries(int writerKey, const std::string& writerNick, const Json& home);

}  // namespace backend::world
