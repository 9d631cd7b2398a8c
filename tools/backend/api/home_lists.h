#pragma once

// Paged lists and sample data of the home feed's routes. Internal to the backend.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/api/api_support.h"

namespace backend::home {

inline constexpr int kMaxPageSize = 100;

// Page number and page size of a list request; nothing when either is not a number, the page is
// below 1 or the size is outside 1..kMaxPageSize.
std::optional<std::pair<int, int>> Paging(const RecordedRequest& request);

// One page of a list: {"last_page", "total", "data"}. A page past the end is empty.
api::Json PageOf(const std::vector<api::Json>& items, int page, int paginate);

// The items of a sample reply's list `listKey` (either an array or a paged list holding "data");
// empty when the sample has no such list.
std::vector<api::Json> SampleItems(const std::string& path, const std::string& listKey);

// A copy of an item without the keys that only the backend reads (filters, owners).
api::Json Without(api::Json item, std::initializer_list<std::string_view> keys);

// "yyyy-MM-dd HH:mm:ss" of the wall clock.
std::string NowText();

Reply BadField();
Reply Ok();

}  // namespace backend::home
