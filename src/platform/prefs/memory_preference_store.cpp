#include "platform/prefs/memory_preference_store.h"

#include <utility>

namespace platform {

const PreferenceValue* MemoryPreferenceStore::find(std::string_view key) const {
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

bool MemoryPreferenceStore::persist() { return true; }

}  // namespace platform
