#include "backend/stores/item_store.h"

#include <algorithm>

#include "backend/stores/account_store.h"

namespace backend {

std::vector<ItemStore::Use>& ItemStore::UsesLocked(int userKey, const std::string& now) {
  auto [it, added] = uses_.try_emplace(userKey);
  if (added) it->second.push_back({now, kEnergyCharge, "가입 축하 에너지", 0, AccountStore::kStartingEnergy});
  return it->second;
}

void ItemStore::RecordUse(int userKey, Use use) {
  std::lock_guard lock(mutex_);
  std::vector<Use>& uses = UsesLocked(userKey, use.createDt);
  uses.insert(uses.begin(), std::move(use));
}

std::vector<ItemStore::Use> ItemStore::UsesOf(int userKey, const std::string& now) {
  std::lock_guard lock(mutex_);
  return UsesLocked(userKey, now);
}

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
