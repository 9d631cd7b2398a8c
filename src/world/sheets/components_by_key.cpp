/*
 * Threads the list's places into one chain per key, heads in first_ and links in next_, so Take
 * pops a head without a search; keys 7, 9, 7 give key 7 the chain 0, 2.
 */
#include "world/sheets/components_by_key.h"

ComponentsByKey::ComponentsByKey(const std::vector<WorldCharacterComponent>& components)
    : next_(components.size(), kNone) {
  first_.reserve(components.size());
  // From the back, so that each key's chain runs in list order.
  for (size_t at = components.size(); at-- > 0;) {
    auto [it, added] = first_.try_emplace(components[at].wc_component_key, at);
    if (!added) {
      next_[at] = it->second;
      it->second = at;
    }
  }
}

std::optional<size_t> ComponentsByKey::Take(int32_t key) {
  auto it = first_.find(key);
  if (it == first_.end() || it->second == kNone) return std::nullopt;
  const size_t at = it->second;
  it->second = next_[at];
  return at;
}
