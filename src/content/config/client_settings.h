#pragma once

#include <filesystem>
#include <string>

#include "platform/base/result.h"

// Deployment settings of the client that must not live in code, read from the settings file
// ("settings.json" in the data folder). The loopback backend reads the same file for the values
// it checks. Never logged.
struct ClientSettings {
  static constexpr size_t kVerifyKeyLength = 40;
  static constexpr size_t kCipherKeyLength = 32;
  static constexpr size_t kArdeoAIKeyLength = 10;

  // The app verification text the backend expects as "snsauth".
  std::string snsauth;
  // The customer-support chat channel that error popups offer.
  std::string supportChannelUrl = "https://pf.kakao.com/lumendeck/chat";
  // The base address of the content storage.
  std::string contentStorageBase;
  // The key text of the string cipher of stored preferences: 32 ASCII characters, or empty in a settings file
  // written before it existed (the cipher then refuses to work rather than use a key from code).
  std::string cipherKey;
  // The base address of the backend's stored images until a sign-in names another; ends in "/".
  std::string imageStorageBase = "https://lumendeck-images.s3.ap-northeast-2.amazonaws.com/";
  // The AI image service's base address and key, until the text table names others for the server target. An
  // empty key (a settings file written before it existed) lets no order out.
  std::string ardeoAIUrl = "http://127.0.0.1:18790";
  std::string ardeoAIKey;
  // The account the request test scene signs in with; empty: that scene signs in with none.
  std::string apiTestNickName;

  // Reads the file; an error when it is missing or unreadable (saying why, never showing a value).
  static platform::Result<ClientSettings> Load(const std::filesystem::path& file);
  // Writes the file readable by its owner only.
  platform::Result<void> Save(const std::filesystem::path& file) const;
  // Fresh settings for a new installation: a random verification text, cipher key and AI image service key.
  static ClientSettings Generate();
};
