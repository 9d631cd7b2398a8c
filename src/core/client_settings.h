#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Deployment settings of the client that must not live in code, read from the settings file
// ("settings.json" in the data folder). The loopback backend reads the same file for the values
// it checks. Never logged.
struct ClientSettings {
  static constexpr size_t kVerifyKeyLength = 40;

  // The app verification text the backend expects as "snsauth".
  std::string snsauth;
  // The customer-support chat channel that error popups offer.
  std::string supportChannelUrl = "https://pf.kakao.com/lumendeck/chat";
  // The base address of the content storage.
  std::string contentStorageBase;

  // Reads the file; nothing when it is missing or unreadable (error says why, never a value).
  static std::optional<ClientSettings> Load(const std::filesystem::path& file, std::string* error = nullptr);
  // Writes the file readable by its owner only.
  bool Save(const std::filesystem::path& file, std::string* error = nullptr) const;
  // Fresh settings for a new installation: a random verification text.
  static ClientSettings Generate();
};
