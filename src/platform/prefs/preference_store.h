#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// The one value a preference key holds.
using PreferenceValue = std::variant<std::string, int32_t, float>;

// The app's key-value preferences, as a phone keeps them. A key holds one value of one type: a setter
// replaces whatever was there, whatever its type, and a getter of another type answers its default
// (text is never parsed into a number, nor a number converted). Keys and text values are byte strings,
// UTF-8 by convention, and may contain NUL bytes. Used from the main thread only.
//
// The typed semantics live here once; an implementation only provides the storage underneath.
class PreferenceStore {
 public:
  PreferenceStore() = default;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  virtual ~PreferenceStore() = default;

  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
    const auto* value = typed<std::string>(key);
    return value ? *value : std::string(defaultValue);
  }
  void SetString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const {
    const auto* value = typed<int32_t>(key);
    return value ? *value : defaultValue;
  }
  void SetInt(std::string_view key, int32_t value) { put(key, value); }

  float GetFloat(std::string_view key, float defaultValue = 0.f) const {
    const auto* value = typed<float>(key);
    return value ? *value : defaultValue;
  }
  void SetFloat(std::string_view key, float value) { put(key, value); }

  bool HasKey(std::string_view key) const { return find(key) != nullptr; }
  void DeleteKey(std::string_view key) { erase(key); }
  void DeleteAll() { eraseAll(); }
  // DeleteAll, but the keys keep answers true for stay as they are; like every change, durable at the next Save,
  // which then writes the whole result at once.
  void DeleteAllExcept(const std::function<bool(std::string_view key)>& keep) {
    std::vector<std::pair<std::string, PreferenceValue>> kept;
    for (std::string& key : keys()) {
      if (keep(key)) {
        PreferenceValue value = *find(key);
        kept.emplace_back(std::move(key), std::move(value));
      }
    }
    eraseAll();
    for (auto& [key, value] : kept) put(key, std::move(value));
  }

  // Makes every change so far durable. False when that failed; the changes then stay visible and
  // staged, and the next Save tries again.
  bool Save() { return persist(); }

 protected:
  // The value stored under key, or null. The pointer is valid until the next change to the store.
  virtual const PreferenceValue* find(std::string_view key) const = 0;
  virtual void put(std::string_view key, PreferenceValue value) = 0;
  virtual void erase(std::string_view key) = 0;
  virtual void eraseAll() = 0;
  virtual std::vector<std::string> keys() const = 0;
  virtual bool persist() = 0;

 private:
  template <typename T>
  const T* typed(std::string_view key) const {
    const PreferenceValue* value = find(key);
    return value ? std::get_if<T>(value) : nullptr;
  }
};

}  // namespace platform
