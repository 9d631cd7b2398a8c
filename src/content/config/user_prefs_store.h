#pragma once

#include <optional>
#include <string_view>

#include "content/config/user_prefs.h"

namespace platform {
class KeyStore;
class PreferenceStore;
}  // namespace platform

// The stored form of the user record. It carries the session token, so it is kept sealed
// (AES-256-GCM) under the key store's key of the same name: the preference holds kSealedMark and
// then the Base64 of nonce, ciphertext and tag. A record an earlier installation left as plain
// JSON is still read, and sealed in its place at once.
class UserPrefsStore {
 public:
  static constexpr std::string_view kKey = "PelkoAuthorization";
  static constexpr std::string_view kSealedMark = "gcm1:";

  UserPrefsStore(platform::PreferenceStore& prefs, platform::KeyStore& keys) : prefs_(prefs), keys_(keys) {}

  // The stored record; nothing when none is stored or it cannot be read (damaged, or its key is
  // gone), which the log says without quoting it.
  std::optional<UserPrefs> Load();
  // Seals and stores the record. False when no key can be had; no earlier record is left then.
  bool Save(const UserPrefs& record);

 private:
  platform::PreferenceStore& prefs_;
  platform::KeyStore& keys_;
};
