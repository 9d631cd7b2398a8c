#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/device/event_journal.h"

namespace platform {

// The phone's key store: secret keys kept by name, apart from the data they protect. A key never
// appears in any log or error text.
class KeyStore {
 public:
  static constexpr size_t kKeyBytes = 32;

  virtual ~KeyStore() = default;

  // The key stored under name; nothing when none is stored or the stored one cannot be read
  // (error says which).
  virtual std::optional<std::string> Find(const std::string& name, std::string* error = nullptr) = 0;
  // The key stored under name, or a fresh random one stored first when there is none or the stored
  // one cannot be read; nothing when no key can be stored.
  virtual std::optional<std::string> FindOrCreate(const std::string& name, std::string* error = nullptr) = 0;
};

// The key store of this machine: each key is a file of its own in a folder (the app's data folder),
// holding the key's random bytes, made readable and writable by its user only. Every call is
// journaled as a JSON line in the folder's "key_store.jsonl" with the key's name and the outcome.
class FileKeyStore final : public KeyStore {
 public:
  static constexpr const char* kJournalName = "key_store.jsonl";

  explicit FileKeyStore(std::filesystem::path folder);

  std::optional<std::string> Find(const std::string& name, std::string* error = nullptr) override;
  std::optional<std::string> FindOrCreate(const std::string& name, std::string* error = nullptr) override;

  // Where the key of name lives; nothing for a name that is no plain file name.
  std::optional<std::filesystem::path> PathOf(const std::string& name) const;

 private:
  enum class Outcome { Found, Missing, Unreadable };
  Outcome Read(const std::filesystem::path& file, std::string& key, std::string* error) const;
  bool Write(const std::filesystem::path& file, const std::string& key, std::string* error) const;
  void Journal(const std::string& event, const std::string& name) const;

  std::filesystem::path folder_;
  EventJournal journal_;
};

}  // namespace platform
