#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A read-mostly dictionary that hashes its keys and walks its entries in the order they were added, as the
// tables are walked in file order. The index is one flat array of entry numbers, not a node per key.
template <class K, class V>
class TableDictionary {
 public:
  using Entry = std::pair<K, V>;

  // Nothing when the key is already there: the first entry stays.
  bool TryAdd(K key, V value) {
    const size_t slot = SlotFor(key);
    if (slots_[slot] != kEmpty) return false;
    Append(slot, std::move(key), std::move(value));
    return true;
  }
  V& GetOrAdd(const K& key) {
    const size_t slot = SlotFor(key);
    if (slots_[slot] != kEmpty) return entries_[slots_[slot]].second;
    Append(slot, key, V{});
    return entries_.back().second;
  }

  const V* Find(const K& key) const {
    if (slots_.empty()) return nullptr;
    const uint32_t at = slots_[SlotOf(key)];
    return at == kEmpty ? nullptr : &entries_[at].second;
  }
  // The value, or an empty one (a null row) when the key is absent.
  V Get(const K& key) const {
    const V* v = Find(key);
    return v ? *v : V{};
  }
  bool Contains(const K& key) const { return Find(key) != nullptr; }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void Reserve(size_t n) {
    entries_.reserve(n);
    if (SlotsFor(n) > slots_.size()) Rehash(SlotsFor(n));
  }
  void Clear() {
    entries_ = {};
    slots_ = {};
  }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  static constexpr size_t kMinSlots = 16;

  // At most half full, so a probe ends soon.
  static size_t SlotsFor(size_t n) { return std::bit_ceil(std::max(kMinSlots, 2 * n)); }

  // The slot holding the key, or the empty slot where it would go; linear probing.
  size_t SlotOf(const K& key) const {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = std::hash<K>{}(key)&mask;; slot = (slot + 1) & mask) {
      const uint32_t at = slots_[slot];
      if (at == kEmpty || entries_[at].first == key) return slot;
    }
  }
  size_t SlotFor(const K& key) {
    if (slots_.empty()) Rehash(kMinSlots);
    return SlotOf(key);
  }
  template <class Key, class Value>
  void Append(size_t slot, Key&& key, Value&& value) {
    slots_[slot] = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back(std::forward<Key>(key), std::forward<Value>(value));
    if (2 * entries_.size() > slots_.size()) Rehash(2 * slots_.size());
  }
  void Rehash(size_t slotCount) {
    slots_.assign(slotCount, kEmpty);
    const size_t mask = slotCount - 1;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
      size_t slot = std::hash<K>{}(entries_[i].first) & mask;
      while (slots_[slot] != kEmpty) slot = (slot + 1) & mask;
      slots_[slot] = i;
    }
  }

  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_;
};
