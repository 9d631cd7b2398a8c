/*
 * Implements a hash table of texts that ignores ASCII case: slots index a list of entries, whose
 * bytes lie in the arena. Adding and finding both go through Hash and SlotOf, so the two must fold
 * case alike. Retain takes in a block of bytes, and StoreText then keeps texts lying inside it as
 * views. Growth keeps at least half of the slots empty, which is what ends a probe for an absent
 * key.
 */
#include "content/texts/text_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace {

// A power of two, as the slot masks require.
constexpr size_t kMinSlots = 16;
constexpr uint64_t kEachByte = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;
constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;

// Eight bytes with each ASCII capital made small at once: a byte's top bit says whether it lies in 'A'..'Z'.
uint64_t LowerWord(uint64_t w) {
  const uint64_t low7 = w & ~kHighBits;
  // 'A' is 65, and 65 + 63 = 128 sets the top bit, while 64 stops at 127. For the next line, 'Z' +
  // 37 = 127 and '[' + 37 = 128. With seven-bit inputs no sum carries into the next byte.
  const uint64_t atLeastA = low7 + (0x80 - 'A') * kEachByte;
  const uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * kEachByte;
  // ~w leaves out bytes whose own top bit is set: 0xC1 has the low bits of 'A' but is no ASCII
  // letter.
  const uint64_t capitals = atLeastA & ~pastZ & ~w & kHighBits;
  return w | (capitals >> 2);  // 0x80 >> 2 is the 0x20 that tells 'a' from 'A'
}

uint64_t Mix(uint64_t h, uint64_t w) {
  h = (h ^ w) * kMix;
  // Multiplying carries changes upward only; the shift brings high bits down to the low ones that
  // pick the slot.
  return h ^ (h >> 29);
}

}  // namespace

uint64_t TextTable::Hash(std::string_view key) {
  // Over the lower-cased bytes, a word at a time; the length goes in so that a short tail cannot collide with
  // the zero bytes that pad it.
  uint64_t h = Mix(0, key.size());
  size_t i = 0;
  for (uint64_t w; i + 8 <= key.size(); i += 8) {
    std::memcpy(&w, key.data() + i, 8);
    h = Mix(h, LowerWord(w));
  }
  if (i < key.size()) {
    uint64_t w = 0;
    std::memcpy(&w, key.data() + i, key.size() - i);
    h = Mix(h, LowerWord(w));
  }
  return h;
}

void TextTable::LowerInto(char* to, std::string_view from) {
  size_t i = 0;
  for (uint64_t w; i + 8 <= from.size(); i += 8) {
    std::memcpy(&w, from.data() + i, 8);
    w = LowerWord(w);
    std::memcpy(to + i, &w, 8);
  }
  // The tail must fold exactly as LowerWord does, or a stored key would differ from what was
  // hashed.
  for (; i < from.size(); ++i) to[i] = LowerChar(from[i]);
}

void TextTable::Reserve(size_t keys, size_t bytes) {
  arena_.Reserve(bytes);
  entries_.reserve(entries_.size() + keys);
  // Twice the keys keeps the index half empty: 5000 keys ask for 10000 slots and get 16384.
  const size_t wanted = std::bit_ceil(std::max(kMinSlots, 2 * (entries_.size() + keys)));
  if (wanted > slots_.size()) Rehash(wanted);
}

char* TextTable::Retain(std::string_view bytes) {
  char* copy = arena_.Allocate(bytes.size());
  if (copy) std::memcpy(copy, bytes.data(), bytes.size());
  // Just the latest copy is remembered. Texts from an earlier one are copied again if added now,
  // though views already made into it stay valid.
  retained_ = {copy, bytes.size()};
  return copy;
}

std::string_view TextTable::StoreText(std::string_view text) {
  // Compared as plain addresses: a text from elsewhere may lie anywhere.
  const std::less_equal<> le;
  const bool retained = !text.empty() && le(retained_.data(), text.data()) &&
                        le(text.data() + text.size(), retained_.data() + retained_.size());
  return retained ? text : arena_.Store(text);
}

// Needs a non-empty index with a free slot in it, or the probe would not end; callers check for
// the empty index first.
size_t TextTable::SlotOf(std::string_view key, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  const uint32_t tag = Tag(hash);
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint32_t at = slots_[slot].entry;
    if (at == kEmpty) return slot;
    // The tag turns away nearly every other key without touching its entry.
    if (slots_[slot].tag != tag) continue;
    const std::string_view stored = entries_[at].key;
    if (stored.size() != key.size()) continue;
    // The stored key is already lower-cased, so just the asked one is folded.
    size_t i = 0;
    while (i < key.size() && stored[i] == LowerChar(key[i])) ++i;
    if (i == key.size()) return slot;
  }
}

bool TextTable::TryAdd(std::string_view key, std::string_view text) {
  if (slots_.empty()) Rehash(kMinSlots);
  const uint64_t hash = Hash(key);
  const size_t slot = SlotOf(key, hash);
  if (slots_[slot].entry != kEmpty) return false;
  Add(slot, hash, key, text);
  return true;
}

void TextTable::Set(std::string_view key, std::string_view text) {
  if (slots_.empty()) Rehash(kMinSlots);
  const uint64_t hash = Hash(key);
  const size_t slot = SlotOf(key, hash);
  if (slots_[slot].entry == kEmpty) {
    Add(slot, hash, key, text);
  } else {
    // The old text's bytes stay in the arena until Clear.
    entries_[slots_[slot].entry].text = StoreText(text);
  }
}

void TextTable::Add(size_t slot, uint64_t hash, std::string_view key, std::string_view text) {
  char* lowered = arena_.Allocate(key.size());
  LowerInto(lowered, key);
  slots_[slot] = {static_cast<uint32_t>(entries_.size()), Tag(hash)};
  entries_.push_back({std::string_view(lowered, key.size()), StoreText(text)});
  // Comes last, because rehashing makes `slot` stale. With 16 slots the ninth entry gives 18 > 16
  // and doubles them to 32.
  if (2 * entries_.size() > slots_.size()) Rehash(2 * slots_.size());
}

const std::string_view* TextTable::Find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const uint32_t at = slots_[SlotOf(key, Hash(key))].entry;
  return at == kEmpty ? nullptr : &entries_[at].text;
}

void TextTable::Rehash(size_t slotCount) {
  slots_.assign(slotCount, Slot{});
  const size_t mask = slotCount - 1;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    // The lower-cased key hashes the same as the spelling first given. The keys are distinct, so
    // the first free slot will do without comparing.
    const uint64_t hash = Hash(entries_[i].key);
    size_t slot = hash & mask;
    while (slots_[slot].entry != kEmpty) slot = (slot + 1) & mask;
    slots_[slot] = {i, Tag(hash)};
  }
}

void TextTable::Clear() {
  arena_.Clear();
  // Its bytes are gone; a later text at the same addresses must not pass for a view into them.
  retained_ = {};
  entries_ = {};
  slots_ = {};
}
