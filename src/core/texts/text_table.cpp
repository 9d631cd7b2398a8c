/*
 * Maps keys to texts, ignoring case, through an open-addressing hash table. Slots hold indices
 * into entries_, whose keys and texts are views of arena memory, so they must not be used after
 * Clear. Lookups and inserts go through SlotOf, and Add keeps at least half the slots empty so
 * that probing ends.
 */
#include "core/texts/text_table.h"

#include <algorithm>
#include <bit>

namespace {

constexpr size_t kMinSlots = 16;

}  // namespace

uint64_t TextTable::Hash(std::string_view key) {
  // FNV-1a over the lower-cased bytes.
  uint64_t h = 14695981039346656037ull;
  for (char c : key) {
    h ^= static_cast<uint8_t>(LowerChar(c));
    h *= 1099511628211ull;
  }
  return h;
}

void TextTable::Reserve(size_t keys, size_t bytes) {
  arena_.Reserve(bytes);
  entries_.reserve(entries_.size() + keys);
  // For 100 keys in an empty table this asks for 200 slots, rounded up to 256, so adding them
  // causes no rehash.
  const size_t wanted = std::bit_ceil(std::max(kMinSlots, 2 * (entries_.size() + keys)));
  if (wanted > slots_.size()) Rehash(wanted);
}

// slots_ must not be empty, and its size must be a power of two for the mask to work. Returns the
// key's slot, or the free slot where it belongs.
size_t TextTable::SlotOf(std::string_view key, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t at = slots_[slot];
    if (at == kEmpty) return slot;
    const std::string_view stored = entries_[at].key;
    if (stored.size() != key.size()) continue;
    size_t i = 0;
    while (i < key.size() && stored[i] == LowerChar(key[i])) ++i;
    if (i == key.size()) return slot;
  }
}

bool TextTable::TryAdd(std::string_view key, std::string_view text) {
  if (slots_.empty()) Rehash(kMinSlots);
  const size_t slot = SlotOf(key, Hash(key));
  if (slots_[slot] != kEmpty) return false;
  Add(slot, key, text);
  return true;
}

void TextTable::Set(std::string_view key, std::string_view text) {
  if (slots_.empty()) Rehash(kMinSlots);
  const size_t slot = SlotOf(key, Hash(key));
  if (slots_[slot] == kEmpty) {
    Add(slot, key, text);
  } else {
    entries_[slots_[slot]].text = arena_.Store(text);
  }
}

void TextTable::Add(size_t slot, std::string_view key, std::string_view text) {
  char* lowered = arena_.Allocate(key.size());
  for (size_t i = 0; i < key.size(); ++i) lowered[i] = LowerChar(key[i]);
  slots_[slot] = static_cast<uint32_t>(entries_.size());
  entries_.push_back({std::string_view(lowered, key.size()), arena_.Store(text)});
  // The ninth entry in 16 slots gives 18 > 16 and doubles them to 32, after which slot is stale.
  if (2 * entries_.size() > slots_.size()) Rehash(2 * slots_.size());
}

const std::string_view* TextTable::Find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const uint32_t at = slots_[SlotOf(key, Hash(key))];
  return at == kEmpty ? nullptr : &entries_[at].text;
}

void TextTable::Rehash(size_t slotCount) {
  slots_.assign(slotCount, kEmpty);
  const size_t mask = slotCount - 1;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    // Stored keys are unique, so finding a free slot needs no comparison.
    size_t slot = Hash(entries_[i].key) & mask;
    while (slots_[slot] != kEmpty) slot = (slot + 1) & mask;
    slots_[slot] = i;
  }
}

void TextTable::Clear() {
  arena_.Clear();
  entries_ = {};
  slots_ = {};
}
