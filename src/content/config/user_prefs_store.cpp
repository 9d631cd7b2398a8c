#include "content/config/user_prefs_store.h"

#include <string>

#include "platform/crypto/aes_cipher.h"
#include "platform/crypto/base64.h"
#include "platform/device/key_store.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"

namespace {

using platform::crypto::AesCipher;
using platform::crypto::Base64;

// Reasons are logged without the stored text or the reader's message, which could quote a token.
void LogUnreadable(std::string_view why) {
  Debug::LogError("PelkoAuthorization: " + std::string(why) + "; no stored user counts");
}

}  // namespace

std::optional<UserPrefs> UserPrefsStore::Load() {
  if (!prefs_.HasKey(kKey)) return std::nullopt;
  const std::string stored = prefs_.GetString(kKey);
  UserPrefs record;
  if (stored.rfind(kSealedMark, 0) != 0) {
    // Written in the clear by an earlier installation.
    if (!msg::ReadJson(stored, record)) {
      LogUnreadable("the stored record cannot be read");
      return std::nullopt;
    }
    Save(record);
    return record;
  }
  platform::Result<std::string> sealed = Base64::Decode(std::string_view(stored).substr(kSealedMark.size()));
  if (!sealed) {
    LogUnreadable("the stored record is damaged");
    return std::nullopt;
  }
  std::optional<std::string> key = keys_.Find(std::string(kKey));
  if (!key) {
    LogUnreadable("the key of the stored record is missing or unreadable");
    return std::nullopt;
  }
  platform::Result<std::string> json = AesCipher::Open(*key, *sealed);
  if (!json || !msg::ReadJson(*json, record)) {
    LogUnreadable("the stored record is damaged");
    return std::nullopt;
  }
  return record;
}

bool UserPrefsStore::Save(const UserPrefs& record) {
  UserPrefs copy = record;
  const std::string json = msg::WriteJson(copy);
  std::string why;
  std::optional<std::string> key = keys_.FindOrCreate(std::string(kKey), &why);
  platform::Result<std::string> sealed = key ? AesCipher::Seal(*key, json) : platform::Fail(why);
  if (!sealed) {
    why = sealed.error();
    // A record that cannot be sealed is not kept at all: never in the clear, and no older session
    // outlives this one.
    Debug::LogError("PelkoAuthorization: the user record cannot be protected (" + why + "); it is not stored");
    prefs_.DeleteKey(kKey);
    prefs_.Save();
    return false;
  }
  prefs_.SetString(kKey, std::string(kSealedMark) + Base64::Encode(*sealed));
  return prefs_.Save();
}
