#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/prefs/preference_store.h"

namespace platform {

// Preferences that live as long as the object: for unit tests, and wherever nothing may touch the disk.
// Save always succeeds and changes nothing.
class MemoryPreferenceStore final : public PreferenceStore {
 protected:
  const PreferenceValue* find(std::string_view key) const override;
  void put(std::string_view key, PreferenceValue value) override;
  void erase(std::string_view key) override;
  void eraseAll() override;
  std::vector<std::string> keys() const override;
  bool persist() override;

 private:
  std::map<std::string, PreferenceValue, std::less<>> values;
};

}  // namespace platform
