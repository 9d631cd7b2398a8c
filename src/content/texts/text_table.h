#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/texts/string_arena.h"

// Texts by key, keys kept lower-cased. A lookup folds the asked key's case as it goes rather than copying it.
// Keys and texts live in one arena and the index is one flat array, so Clear frees the whole table at once.
class TextTable {
 public:
  // Keys are ASCII identifiers; other bytes are kept so that a Korean key still finds itself.
  static char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

  // Room for `keys` more keys and `bytes` more of keys and texts.
  void Reserve(size_t keys, size_t bytes);
  // Copies table bytes into the table and gives the copy, which the caller may rewrite in place. Texts then added
  // from inside the latest copy are kept as views into it, not copied again.
  char* Retain(std::string_view bytes);
  // False, the table unchanged, when the key is there already.
  bool TryAdd(std::string_view key, std::string_view text);
  // Adds the key or replaces its text.
  void Set(std::string_view key, std::string_view text);
  // The text, or nullptr when the key is absent. The pointer lasts until Clear or the next change.
  const std::string_view* Find(std::string_view key) const;
  size_t size() const { return entries_.size(); }
  void Clear();

 private:
  struct Entry {
    std::string_view key;
    std::string_view text;
  };
  static constexpr uint32_t kEmpty = UINT32_MAX;
  struct Slot {
    uint32_t entry = kEmpty;
    uint32_t tag = 0;  // the hash's top half
  };

  static uint64_t Hash(std::string_view key);
  static uint32_t Tag(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }
  // Copies the key with its ASCII capitals made small.
  static void LowerInto(char* to, std::string_view from);
  // The slot holding the key, or the empty slot where it would go.
  size_t SlotOf(std::string_view key, uint64_t hash) const;
  void Add(size_t slot, uint64_t hash, std::string_view key, std::string_view text);
  std::string_view StoreText(std::string_view text);
  void Rehash(size_t slotCount);

  StringArena arena_;
  std::string_view retained_;
  std::vector<Entry> entries_;
  // Indices into entries_, open addressing with linear probing; a power of two in size, at most half full.
  std::vector<Slot> slots_;
};
