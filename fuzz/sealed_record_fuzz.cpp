// Reading arbitrary bytes as the sealed session record and its layers: Base64 text, AES-GCM sealed bytes and
// ECB-ciphered texts under a known key, the stored preference as a whole, and any text sealed properly so that
// the record inside is read too. A record or a refusal, never a crash.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "content/config/user_prefs_store.h"
#include "fuzz/quiet_log.h"
#include "platform/crypto/aes_cipher.h"
#include "platform/crypto/base64.h"
#include "platform/device/key_store.h"
#include "platform/prefs/memory_preference_store.h"

namespace {

using platform::crypto::AesCipher;
using platform::crypto::Base64;

// One fixed key, so that sealed inputs stay readable from run to run.
class FixedKeyStore final : public platform::KeyStore {
 public:
  static std::string Key() { return std::string(AesCipher::kKeyBytes, '\x5a'); }
  std::optional<std::string> Find(const std::string&, std::string* = nullptr) override { return Key(); }
  std::optional<std::string> FindOrCreate(const std::string&, std::string* = nullptr) override { return Key(); }
};

void Load(const std::string& stored) {
  platform::MemoryPreferenceStore prefs;
  FixedKeyStore keys;
  prefs.SetString(UserPrefsStore::kKey, stored);
  (void)UserPrefsStore(prefs, keys).Load();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog();
  FuzzedDataProvider input(data, size);
  const int layer = input.ConsumeIntegralInRange(0, 4);
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  switch (layer) {
    case 0:
      // Whatever decodes encodes back to the same text: the decoder is strict.
      if (auto decoded = Base64::Decode(bytes); decoded && Base64::Encode(*decoded) != bytes) std::abort();
      break;
    case 1:
      (void)AesCipher::Open(FixedKeyStore::Key(), bytes);
      break;
    case 2:
      (void)AesCipher::DecryptEcb(FixedKeyStore::Key(), bytes);
      break;
    case 3:
      Load(bytes);
      break;
    default:
      if (auto sealed = AesCipher::Seal(FixedKeyStore::Key(), bytes))
        Load(std::string(UserPrefsStore::kSealedMark) + Base64::Encode(*sealed));
      break;
  }
  return 0;
}
