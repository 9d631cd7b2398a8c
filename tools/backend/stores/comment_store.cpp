#include "backend/stores/comment_store.h"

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
  return pinner ? pinner(changes, userKey) : PinResult::Unknown;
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
