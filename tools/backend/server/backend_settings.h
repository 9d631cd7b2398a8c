#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace backend {

// The values of the client's settings file that the backend checks. The file is a JSON object;
// keys the backend does not use are ignored. Errors name the file and the key, never a value.
struct BackendSettings {
  std::string snsauth;  // the app's verification text: 40 printable ASCII characters
  std::string supportChannelUrl;
  std::string contentStorageBase;

  // Throws std::runtime_error when the file is missing, unreadable or not a settings object.
  static BackendSettings Load(const std::filesystem::path& file);
  // `origin` names the text in error messages.
  static BackendSettings Parse(std::string_view text, const std::string& origin);
  static bool IsVerifyKey(std::string_view text);
};

}  // namespace backend
