#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/routine.h"

class AppConfig;
class IAppConfigHost;
class IGameUI;

// Start-up knowledge about the content: the app and store versions with the gates built on them,
// the app configuration's download, and the two lists that say where each asset name lives (the
// embedded resource list and the downloaded bundle list).
class AssetInfo {
 public:
  static constexpr const char* RESOURCES_LIST_NAME = "ResourcesList";
  static constexpr const char* ASSET_BUNDLE_LIST_NAME = "AssetBundleList";
  static constexpr const char* VERSION_EXTENSION = ".txt";

  static AssetInfo& Instance();

  // Seconds for the configuration documents and the bundle list.
  int TimeOut = 30;

  // Keeps the host and forgets the kept store version.
  void Initialize(IAppConfigHost* application);
  // The start-up part of the content: the embedded lists and texts (once), the app configuration
  // (always) and the bundle list (once). A failed download asks Retry or Restart.
  platform::Routine Load(IGameUI& iUI);
  // Reads the embedded "ResourcesList"; false (and logged) when there is none.
  bool LoadResourceList();
  platform::Routine DownloadAppConfigAsync(IGameUI& iUI);
  platform::Routine LoadAssetInfoAsync(IGameUI& iUI, std::string url);
  bool TryGetValue(const std::string& assetName, std::string& resName, bool& fromBundle) const;
  // Forgets both lists, so the next start-up reads and downloads them again.
  void Unload();

  // A failed download was answered with "Restart": the start-up that asked is over.
  bool RestartRequested() const { return restartRequested_; }

  bool HasResourceList() const { return dicResourceList_.has_value(); }
  bool HasAssetBundleList() const { return dicAssetBundleList_.has_value(); }

  // The version rule: the dotted string with its dots deleted, read as a decimal 32-bit integer; 0
  // when that does not parse.
  static int32_t VersionNumber(std::string_view version);

  int32_t AppVersion();
  int32_t Version();
  bool ForceUpdate();
  bool IsValidVersion();
  std::string AppStoreLink();
  bool IsPM();
  std::string Period();
  std::string Description();
  bool IsTossUsing();
  bool IsFPSShowing();
  int32_t EditorCode();

  // The app's own version string as the platform reports it; tests may set another.
  static inline std::string appVersionString;
  static const std::string& AppVersionString();

 private:
  AppConfig* Config() const;

  IAppConfigHost* iApplication_ = nullptr;
  int32_t appVersion_ = 0;
  bool restartRequested_ = false;
  int32_t appUpdateVersion_ = 0;
  std::optional<std::map<std::string, std::string>> dicResourceList_;
  std::optional<std::map<std::string, std::string>> dicAssetBundleList_;
};
