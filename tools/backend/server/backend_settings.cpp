/*
 * Loads the backend's settings from a JSON file and refuses bad input with a std::runtime_error
 * that names the file and the problem. Load checks and reads the file, then hands its text to
 * Parse, which requires the key and treats the other two values as optional.
 */
#include "backend/server/backend_settings.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace backend {
namespace {

constexpr size_t kVerifyKeyLength = 40;
// A settings file is a few lines; anything this large is the wrong file.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

[[noreturn]] void Fail(const std::string& origin, const std::string& what) {
  throw std::runtime_error("settings file " + origin + ": " + what);
}

// Absent and null both give an empty string; another type, such as a number, is refused and not
// taken as missing.
std::string OptionalText(const nlohmann::json& object, const char* key, const std::string& origin) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return {};
  if (!it->is_string()) Fail(origin, std::string("\"") + key + "\" must be a text");
  return it->get<std::string>();
}

}  // namespace

bool BackendSettings::IsVerifyKey(std::string_view text) {
  if (text.size() != kVerifyKeyLength) return false;
  for (unsigned char c : text) {
    // Printable ASCII with the space included; the length above counts bytes.
    if (c < 0x20 || c > 0x7e) return false;
  }
  return true;
}

BackendSettings BackendSettings::Load(const std::filesystem::path& file) {
  const std::string origin = file.string();
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) Fail(origin, "missing or not a regular file");
  // Checked before reading, so a huge file is not pulled into memory.
  std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) Fail(origin, "cannot be read");
  if (size > kMaxFileBytes) Fail(origin, "too large to be a settings file");
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that did not open reads as empty text; without this test it would be reported as
  // invalid JSON.
  if (in.bad() || !in.is_open()) Fail(origin, "cannot be read");
  return Parse(text, origin);
}

BackendSettings BackendSettings::Parse(std::string_view text, const std::string& origin) {
  // The parser's own message quotes the text near the error, which may be a secret: say only where.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) Fail(origin, "is not valid JSON");
  if (!json.is_object()) Fail(origin, "is not a JSON object");
  BackendSettings settings;
  auto snsauth = json.find("snsauth");
  if (snsauth == json.end()) Fail(origin, "\"snsauth\" is missing");
  // The type test has to come first, since get_ref throws on a value that is not a string.
  if (!snsauth->is_string() || !IsVerifyKey(snsauth->get_ref<const std::string&>())) {
    Fail(origin, "\"snsauth\" must be a text of 40 printable characters");
  }
  settings.snsauth = snsauth->get<std::string>();
  settings.supportChannelUrl = OptionalText(json, "supportChannelUrl", origin);
  settings.contentStorageBase = OptionalText(json, "contentStorageBase", origin);
  return settings;
}

}  // namespace backend
