/*
 * Moves the deployment settings between a JSON file and a ClientSettings value, and makes random
 * keys for a new installation. Load starts from the struct's defaults, overwrites what the file
 * names and checks the result before handing it out. Save writes the same key names, and Generate
 * uses the lengths Load demands, so generated settings pass Load's checks.
 */
#include "content/config/client_settings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

platform::Result<ClientSettings> ClientSettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return platform::Fail("cannot read settings file " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  // Parse errors, wrong types and failed checks all throw inside this block and reach the caller
  // as one failed Result.
  try {
    auto j = nlohmann::json::parse(text.str());
    ClientSettings s;
    // An absent key leaves the default in place, while a present one that is not a string, null
    // included, is refused. The message names the key and not its value.
    auto text_of = [&](const char* key, std::string& into) {
      if (auto it = j.find(key); it != j.end()) {
        if (!it->is_string()) throw std::runtime_error(std::string("setting ") + key + " is not a text");
        into = it->get<std::string>();
      }
    };
    text_of("snsauth", s.snsauth);
    text_of("supportChannelUrl", s.supportChannelUrl);
    text_of("contentStorageBase", s.contentStorageBase);
    text_of("cipherKey", s.cipherKey);
    text_of("imageStorageBase", s.imageStorageBase);
    text_of("ardeoAIUrl", s.ardeoAIUrl);
    text_of("ardeoAIKey", s.ardeoAIKey);
    text_of("apiTestNickName", s.apiTestNickName);
    // There is no default for this one, so a file without it arrives here with length 0 and is
    // refused.
    if (s.snsauth.size() != kVerifyKeyLength) throw std::runtime_error("setting snsauth must have 40 characters");
    // Empty passes, for files written before the key existed. Otherwise each byte must lie between
    // 33 and 126, which also rules out the space and every byte of a non-ASCII character.
    if (!s.cipherKey.empty() &&
        (s.cipherKey.size() != kCipherKeyLength ||
         !std::all_of(s.cipherKey.begin(), s.cipherKey.end(), [](char c) { return c > ' ' && c < 127; })))
      throw std::runtime_error("setting cipherKey must have 32 printable ASCII characters");
    // The empty test comes first because back() must not be called on an empty string.
    if (s.imageStorageBase.empty() || s.imageStorageBase.back() != '/')
      throw std::runtime_error("setting imageStorageBase must end in \"/\"");
    return s;
  } catch (const std::exception& e) {
    return platform::Fail("settings file " + file.string() + ": " + e.what());
  }
}

platform::Result<void> ClientSettings::Save(const std::filesystem::path& file) const {
  nlohmann::ordered_json j;
  j["snsauth"] = snsauth;
  j["supportChannelUrl"] = supportChannelUrl;
  j["contentStorageBase"] = contentStorageBase;
  j["cipherKey"] = cipherKey;
  j["imageStorageBase"] = imageStorageBase;
  j["ardeoAIUrl"] = ardeoAIUrl;
  j["ardeoAIKey"] = ardeoAIKey;
  if (!apiTestNickName.empty()) j["apiTestNickName"] = apiTestNickName;
  std::error_code ec;
  // A failure here is not reported by itself: if the folder is still missing, opening the file
  // below fails and says so.
  std::filesystem::create_directories(file.parent_path(), ec);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return platform::Fail("cannot write settings file " + file.string());
    out << j.dump(2) << "\n";
  }
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, ec);
  return platform::Done{};
}

ClientSettings ClientSettings::Generate() {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device rd;
  // sizeof counts the closing zero byte: 62 characters give 63, and minus 2 the highest index is
  // 61, the '9'.
  std::uniform_int_distribution<size_t> pick(0, sizeof(kAlphabet) - 2);
  ClientSettings s;
  for (size_t i = 0; i < kVerifyKeyLength; ++i) s.snsauth += kAlphabet[pick(rd)];
  for (size_t i = 0; i < kCipherKeyLength; ++i) s.cipherKey += kAlphabet[pick(rd)];
  for (size_t i = 0; i < kArdeoAIKeyLength; ++i) s.ardeoAIKey += kAlphabet[pick(rd)];
  return s;
}
