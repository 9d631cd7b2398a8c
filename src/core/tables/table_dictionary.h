#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// A read-mostly dictionary that hashes its keys and walks its entries in the order they were added, as the
// tables are walked in file order.
template <class K, class V>
class TableDictionary {
 public:
  using Entry = std::pair<K, V>;

  // Nothing when the key is already there: the first entry stays.
  bool TryAdd(K key, V value) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (!added) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  V& GetOrAdd(const K& key) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, V{});
    return entries_[it->second].second;
  }

  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // The value, or an empty one (a null row) when the key is absent.
  V Get(const K& key) const {
    const V* v = Find(key);
    return v ? *v : V{};
  }
  bool Contains(const K& key) const { return index_.contains(key); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void Reserve(size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, size_t> index_;
};
