#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace content {

struct AssetSource;
class TextKeys;

// Builds everything the content storage serves for one app version, and the client's embedded assets,
// from the readable sources of one content folder:
//   config/app_config.json            -> storage/lumen_deck/config/android/config_v<version>.json
//   contents_config/*.json            -> storage/lumen_deck/contents_config/
//   bundles.json (+ texts/, tables/, images/)
//                                     -> storage/bundles/android/v<version>/<asset_version>/
//   storage_images/**                 -> storage/images/**
//   embedded.json                     -> embedded_assets.cpp
// Every source is checked before anything is written; a bad one throws ContentError naming it.
class ContentBuilder {
 public:
  // File path below the output folder ('/'-separated), and its bytes.
  using Files = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kEmbeddedSourceName = "embedded_assets.cpp";

  // Throws ContentError when the version is not dotted decimal numbers (it becomes part of file names).
  ContentBuilder(std::filesystem::path sourceFolder, std::string appVersion);

  Files Build() const;

 private:
  std::string ReadSource(const std::string& relative) const;
  // The app configuration and the contents configurations; returns the asset version.
  int32_t AddConfigurations(Files& files) const;
  std::string AssetBytes(const AssetSource& asset, TextKeys& textKeys) const;
  void AddStorageImages(Files& files) const;

  std::filesystem::path source_;
  std::string appVersion_;
};

}  // namespace content
