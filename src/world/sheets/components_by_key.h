#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "net/messages/world_page_messages.h"

// The places of a component list by key, for taking its components in the order a sheet's order record names
// them without a walk over the list per key. Each Take gives the first place of the key not taken yet, so a key
// named twice takes the list's components of that key in turn.
class ComponentsByKey {
 public:
  explicit ComponentsByKey(const std::vector<WorldCharacterComponent>& components);

  // The place in the list of the key's first component not taken yet; nothing when none is left.
  std::optional<size_t> Take(int32_t key);

 private:
  static constexpr size_t kNone = SIZE_MAX;

  // The first place of each key not taken yet, and for each place the next place of the same key.
  std::unordered_map<int32_t, size_t> first_;
  std::vector<size_t> next_;
};
