#include "backend/stores/comment_store.h"

#include <algorithm>

namespace backend {

void CommentStore::SetPinner(int board, Pinner pinner) {
  std::lock_guard lock(mutex_);
  pinners_[board] = std::move(pinner);
}

CommentStore::PinResult CommentStore::Pin(int board, const PinChanges& changes, int userKey) {
  Pinner pinner;
  {
    std::lock_guard lock(mutex_);
    if (auto it = pinners_.find(board); it != pinners_.end()) pinner = it->second;
  }
  // Called unlocked: the board pins under its own lock, and its lists may read this store under it.
  if (pinner) return pinner(changes, userKey);
  std::lock_guard lock(mutex_);
  std::map<int, int> places = places_[board];
  for (auto [key, place] : changes) places[key] = place;
  const auto pinned = std::count_if(places.begin(), places.end(), [](const auto& p) { return p.second != kNotPinned; });
  if (static_cast<size_t>(pinned) > kMaxPinned) return PinResult::TooMany;
  places_[board] = std::move(places);
  return PinResult::Pinned;
}

int CommentStore::PlaceOr(int board, int commentKey, int otherwise) const {
  std::lock_guard lock(mutex_);
  auto b = places_.find(board);
  if (b == places_.end()) return otherwise;
  auto it = b->second.find(commentKey);
  return it == b->second.end() ? otherwise : it->second;
}

void CommentStore::SetSubscribed(int userKey, int type, int targetKey, bool subscribed) {
  std::lock_guard lock(mutex_);
  if (subscribed)
    subscriptions_.insert({userKey, type, targetKey});
  else
    subscriptions_.erase({userKey, type, targetKey});
}

bool CommentStore::Subscribed(int userKey, int type, int targetKey) const {
  std::lock_guard lock(mutex_);
  return subscriptions_.count({userKey, type, targetKey}) > 0;
}

}  // namespace backend
