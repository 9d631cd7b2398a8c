#pragma once

// Sample rows of the four searches and of the tag world lists, beside what the stores hold: words whose
// results run over several pages, a word with a thousand writers, and tags of 0, 29, 30 and 31 worlds.
// Internal to the backend.

#include <string_view>
#include <vector>

#include "backend/api/api_support.h"

namespace backend::search {

// The tags whose world lists are sized for paging: 0, 29, 30 and 31 worlds.
inline constexpr int kEmptyTag = 901;
inline constexpr int kTag29 = 902;
inline constexpr int kTag30 = 903;
inline constexpr int kTag31 = 904;

// Result code of a search word too short to search with.
inline constexpr int kWordTooShort = 422;

// One character (blanks around it aside) is too short a word.
bool IsTooShort(std::string_view text);

// Rows whose names contain text, in list order; none for an empty text.
std::vector<api::Json> Worlds(std::string_view text);
std::vector<api::Json> Books(std::string_view text);
std::vector<api::Json> Writers(std::string_view text);
// {"tag", "c_world_tag_key"} rows.
std::vector<api::Json> Tags(std::string_view text);

// The worlds listed under one of the sized tags; none for any other tag.
std::vector<api::Json> TagWorlds(int tagKey);

}  // namespace backend::search
