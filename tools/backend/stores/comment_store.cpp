#include "backend/stores/comment_store.h"

#include <algorithm>

namespace backend {

bool CommentStore::Pin(int board, const std::vector<std::pair<int, int>>& changes) {
  std::lock_guard lock(mutex_);
  std::map<int, int> places = places_[board];
  for (auto [key, place] : changes) places[key] = place;
  const auto pinned = std::count_if(places.begin(), places.end(), [](const auto& p) { return p.second != kNotPinned; });
  if (static_cast<size_t>(pinned) > kMaxPinned) return false;
  places_[board] = std::move(places);
  return true;
}

int CommentStore::PlaceOr(int board, int commentKey, int otherwise) const {
  std::lock_guard lock(mutex_);
  auto b = places_.find(board);
  if (b == places_.end()) return otherwise;
  auto it = b->second.find(commentKey);
  return it == b->second.end() ? otherwise : it->second;
}

}  // namespace backend
