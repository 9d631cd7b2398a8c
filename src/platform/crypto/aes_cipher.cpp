/*
 * Wraps OpenSSL's EVP calls for AES-256 in two forms: ECB, where one routine serves both
 * directions, and GCM, where Seal and Open share a layout of nonce, ciphertext and tag. Sizes are
 * checked before any OpenSSL call, since EVP takes lengths as int and the slicing in Open relies
 * on a minimum length. A failed step ends in an error Result, and partly made output is never
 * returned.
 */
#include "platform/crypto/aes_cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <string>

namespace platform::crypto {

namespace {

// Frees the context on every way out, the early error returns included.
struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

// EVP counts in int; larger inputs are refused rather than cut.
constexpr size_t kMaxInput = static_cast<size_t>(INT_MAX) - 2 * AesCipher::kBlockBytes;

// Encrypting always adds padding: "hello" (5 bytes) gives 16 bytes, and a 16-byte input gives 32.
// An empty ciphertext passes the length check, as 0 is a whole number of blocks, but fails at the
// final step, which needs a padding block.
Result<std::string> RunEcb(std::string_view key, std::string_view input, bool encrypt) {
  if (key.size() != AesCipher::kKeyBytes) return Fail("the AES key must be 32 bytes");
  if (input.size() > kMaxInput) return Fail("input too large");
  if (!encrypt && input.size() % AesCipher::kBlockBytes != 0) return Fail("ciphertext is not a whole number of blocks");
  Context ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) != 1)
    return Fail("cipher set-up failed");
  // One block more than the input leaves room for the padding; the resize below cuts the string to
  // what was really written.
  std::string out(input.size() + AesCipher::kBlockBytes, '\0');
  int written = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), Bytes(out), &written, Bytes(input), static_cast<int>(input.size())) != 1)
    return Fail("cipher failed");
  // When decrypting, the last block is held back until this call, which checks and strips its
  // padding.
  if (EVP_CipherFinal_ex(ctx.get(), Bytes(out) + written, &tail) != 1)
    return Fail(encrypt ? "cipher failed" : "bad padding");
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

}  // namespace

Result<std::string> AesCipher::EncryptEcb(std::string_view key, std::string_view plaintext) {
  return RunEcb(key, plaintext, true);
}

Result<std::string> AesCipher::DecryptEcb(std::string_view key, std::string_view ciphertext) {
  return RunEcb(key, ciphertext, false);
}

Result<std::string> AesCipher::Seal(std::string_view key, std::string_view plaintext) {
  if (key.size() != kKeyBytes) return Fail("the AES key must be 32 bytes");
  // Taking off nonce and tag keeps the sealed length within kMaxInput too, so Open does not refuse
  // for size what Seal has made.
  if (plaintext.size() > kMaxInput - kNonceBytes - kTagBytes) return Fail("input too large");
  // The parts are written straight into their places. For 14 bytes of text the result has 42: the
  // nonce at 0, the ciphertext at 12, the tag at 26.
  std::string out(kNonceBytes + plaintext.size() + kTagBytes, '\0');
  unsigned char* nonce = Bytes(out);
  // GCM must not use a nonce twice with one key, so no sealing goes on without fresh random bytes.
  if (RAND_bytes(nonce, static_cast<int>(kNonceBytes)) != 1) return Fail("no random nonce");
  Context ctx(EVP_CIPHER_CTX_new());
  // The cipher is chosen first, then the nonce length, and only then are key and nonce given,
  // because the length has to be known before the nonce is read.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key), nonce) != 1)
    return Fail("cipher set-up failed");
  int written = 0, tail = 0;
  // GCM output is as long as its input, so the tag's place follows from the plaintext size. The
  // tag can be read only after the final call.
  if (EVP_EncryptUpdate(ctx.get(), nonce + kNonceBytes, &written, Bytes(plaintext),
                        static_cast<int>(plaintext.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), nonce + kNonceBytes + written, &tail) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                          nonce + kNonceBytes + plaintext.size()) != 1)
    return Fail("cipher failed");
  return out;
}

Result<std::string> AesCipher::Open(std::string_view key, std::string_view sealed) {
  if (key.size() != kKeyBytes) return Fail("the AES key must be 32 bytes");
  // Keeps the subtractions below from wrapping around. Exactly 28 bytes are allowed: a sealed
  // empty text.
  if (sealed.size() < kNonceBytes + kTagBytes) return Fail("sealed text too short");
  if (sealed.size() > kMaxInput) return Fail("input too large");
  const std::string_view nonce = sealed.substr(0, kNonceBytes);
  const std::string_view body = sealed.substr(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes);
  // Copied because the control call takes a pointer to non-const data.
  std::string tag(sealed.substr(sealed.size() - kTagBytes));
  Context ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key), Bytes(nonce)) != 1)
    return Fail("cipher set-up failed");
  std::string out(body.size() + kBlockBytes, '\0');
  int written = 0, tail = 0;
  if (EVP_DecryptUpdate(ctx.get(), Bytes(out), &written, Bytes(body), static_cast<int>(body.size())) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) != 1)
    return Fail("cipher failed");
  // The tag is compared here. Until this succeeds the bytes in out are unverified, so a mismatch
  // returns only the error.
  if (EVP_DecryptFinal_ex(ctx.get(), Bytes(out) + written, &tail) != 1)
    return Fail("sealed text was changed or the key is another");
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

}  // namespace platform::crypto
