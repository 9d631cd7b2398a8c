#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/preference_store.h"

namespace platform {

// Preferences kept in an SQLite file in the client's data folder.
//
// Changes are staged in memory: getters see them at once, and Save writes them all in one transaction,
// so a crash loses at most what was not yet saved and never leaves half a Save on disk. Destruction
// saves too.
//
// A file that cannot be opened never stops the client: the store logs one line to standard error and
// starts empty in memory. Each later Save tries the file again; a file that is not a preferences
// database is moved aside to "<file>.corrupt" and a new one takes its place.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  explicit SqlitePreferenceStore(std::filesystem::path file);
  ~SqlitePreferenceStore() override;

 protected:
  const PreferenceValue* find(std::string_view key) const override;
  void put(std::string_view key, PreferenceValue value) override;
  void erase(std::string_view key) override;
  void eraseAll() override;
  std::vector<std::string> keys() const override;
  bool persist() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace platform
