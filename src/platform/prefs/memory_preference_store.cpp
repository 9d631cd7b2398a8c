/*
 * Keeps preferences in an in-memory map behind the storage hooks that the base class's typed
 * getters and setters call.
 */
#include "platform/prefs/memory_preference_store.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

const PreferenceValue* MemoryPreferenceStore::find(std::string_view key) const {
  // The map's std::less<> compares string_view with string directly, so no temporary key is built.
  // The pointer handed back dies when its entry is erased.
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

void MemoryPreferenceStore::put(std::string_view key, PreferenceValue value) {
  auto it = values.find(key);
  if (it != values.end()) {
    it->second = std::move(value);
  } else {
    values.emplace(std::string(key), std::move(value));
  }
}

void MemoryPreferenceStore::erase(std::string_view key) {
  auto it = values.find(key);
  if (it != values.end()) values.erase(it);
}

void MemoryPreferenceStore::eraseAll() { values.clear(); }

// These are copies, so DeleteAllExcept can still use them after eraseAll has emptied the map.
std::vector<std::string> MemoryPreferenceStore::keys() const {
  std::vector<std::string> all;
  for (const auto& entry : values) all.push_back(entry.first);
  return all;
}

bool MemoryPreferenceStore::persist() { return true; }

}  // namespace platform
