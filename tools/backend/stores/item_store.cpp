#include "backend/stores/item_store.h"

#include <algorithm>

namespace backend {

bool ItemStore::Owns(int userKey, int itemKey) const {
  std::lock_guard lock(mutex_);
  auto it = bought_.find(userKey);
  return it != bought_.end() &&
         std::any_of(it->second.begin(), it->second.end(), [&](const Bought& b) { return b.itemKey == itemKey; });
}

int ItemStore::Add(int userKey, Bought item) {
  std::lock_guard lock(mutex_);
  item.itemBuyKey = nextBuyKey_++;
  bought_[userKey].push_back(std::move(item));
  return nextBuyKey_ - 1;
}

std::vector<ItemStore::Bought> ItemStore::Of(int userKey) const {
  std::lock_guard lock(mutex_);
  auto it = bought_.find(userKey);
  return it == bought_.end() ? std::vector<Bought>() : it->second;
}

}  // namespace backend
