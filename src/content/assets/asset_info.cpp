/*
 * Drives the content part of start-up and answers where an asset name lives and which version
 * gates apply. Load runs in a fixed order: embedded list, embedded texts, addresses and time-outs
 * from those texts, app configuration, then the bundle list, whose address comes from the
 * configuration. A failed download step asks the user and either calls itself again or raises
 * restartRequested_, which ends the run. The gates read the configuration through the host on each
 * call and fall back to false, zero or an empty string while there is none.
 */
#include "content/assets/asset_info.h"

#include <charconv>

#include "content/assets/asset_manager.h"
#include "content/assets/content_downloads.h"
#include "content/config/app_config.h"
#include "content/config/app_version.h"
#include "content/config/client_settings.h"
#include "content/config/i_app_config_host.h"
#include "content/texts/txt_mgr.h"
#include "platform/http/document_limits.h"
#include "platform/http/download_outcome.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"

namespace {

// A time-out entry of the text table counts only when it is a whole number above 0; a missing entry
// reads as its key, which is no number, so the default stays.
void ReadTimeOut(const char* key, int& into) {
  const std::string text = TxtMgr::Get(key);
  int value = 0;
  // The end check refuses trailing characters: "30s" parses as 30 but stops at the s, so the
  // default stays. A number too large for int sets ec and is refused as well.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size() && value > 0) into = value;
}

// pm_period and pm_desc carry line breaks as the two characters backslash and n.
std::string WithLineBreaks(std::string text) {
  // Each replacement shrinks two characters to one, so the search resumes at at + 1, just behind
  // the new line break.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

AssetInfo& AssetInfo::Instance() {
  static AssetInfo instance;
  return instance;
}

const std::string& AssetInfo::AppVersionString() {
  // Filled on first use; a value set before that is kept.
  if (appVersionString.empty()) appVersionString = std::string(kAppVersion);
  return appVersionString;
}

void AssetInfo::Initialize(IAppConfigHost* application) {
  iApplication_ = application;
  // Zero makes Version() compute again from the new host's configuration.
  appUpdateVersion_ = 0;
}

bool AssetInfo::LoadResourceList() {
  std::optional<std::string> text = AssetManager::Instance().EmbeddedResourcesList();
  if (!text) {
    Debug::LogError("ResourceList 파일이 없습니다. ResourceList을 생성해주세요.");
    return false;
  }
  auto list = msg::ReadFlatMap(*text);
  if (!list) {
    Debug::LogError("ResourceList 파일이 없습니다. ResourceList을 생성해주세요.");
    return false;
  }
  // Assigned only after a successful parse, so a failed read leaves the optional as it was.
  dicResourceList_ = std::move(list).value();
  return true;
}

platform::Routine AssetInfo::Load(IGameUI& iUI) {
  // The order inside matters: LoadTextAsset finds names through the resource list, and the
  // addresses and time-outs are read from the texts just loaded.
  if (!dicResourceList_) {
    LoadResourceList();
    TxtMgr::LoadEmbedded(TxtMgr::CurrentLanguage(),
                         [](const std::string& name) { return AssetManager::Instance().LoadTextAsset(name); });
    AssetManager::CDN_CHECK_URL = TxtMgr::Get("CDN_CHECK_URL");
    AssetManager::VERSION_CHECK_URL = TxtMgr::Get("VERSION_CHECK_URL");
    ReadTimeOut("Config_Time_Out", TimeOut);
    ReadTimeOut("Info_Time_Out", AssetManager::TIME_OUT_INFO);
    ReadTimeOut("Bundle_Time_Out", AssetManager::TIME_OUT_BUNDLE);
  }
  // Cleared on each run, or a Restart answer from an earlier start-up would end this one too.
  restartRequested_ = false;
  co_await DownloadAppConfigAsync(iUI);
  // Without a configuration DOWNLOAD_URL has not been set by this run, so the bundle list must not
  // be requested.
  if (restartRequested_) co_return;
  if (!dicAssetBundleList_) {
    co_await LoadAssetInfoAsync(iUI, AssetManager::DOWNLOAD_URL + "/" + ASSET_BUNDLE_LIST_NAME + VERSION_EXTENSION);
  }
}

platform::Routine AssetInfo::DownloadAppConfigAsync(IGameUI& iUI) {
  std::string base = iApplication_ ? iApplication_->Settings().contentStorageBase : std::string();
  // The base is joined without a separator, so a non-empty one has to end in a slash.
  const std::string url = base + "lumen_deck/config/android/config_v" + AppVersionString() + ".json";
  platform::Task<platform::HttpResponse> request = ContentDownloads::Instance().Get(url, TimeOut);
  const platform::HttpResponse response = co_await request;

  if (platform::DownloadFailed(response, platform::kMaxConfigBytes)) {
    // Logs only the case where the size limit made the download count as failed.
    if (!platform::DownloadFailed(response))
      Debug::LogError("config file: " + platform::DownloadErrorText(response, platform::kMaxConfigBytes));
    bool retry = false;
    co_await ContentDownloads::Instance().AskRetry(iUI, retry);
    if (retry)
      co_await DownloadAppConfigAsync(iUI);
    else
      restartRequested_ = true;
    // After a retry the nested call has done the whole job; going on here would parse the failed
    // response.
    co_return;
  }

  // A document that cannot be read, or lacks the addresses or the gates, leaves the start-up with nothing to go on:
  // it is asked about like a failed download instead of letting later steps run without a configuration.
  platform::Result<AppConfigRead> read = AppConfig::Parse(response.body);
  if (read && !(read->hasCdnCheck && read->hasVersionCheck))
    read = platform::Fail(read->hasCdnCheck ? "no version_check in the document" : "no cdn_check in the document");
  if (!read) {
    Debug::LogError("Exception in config file. -> " + read.error());
    bool retry = false;
    co_await ContentDownloads::Instance().AskRetry(iUI, retry);
    if (retry)
      co_await DownloadAppConfigAsync(iUI);
    else
      restartRequested_ = true;
    co_return;
  }

  auto config = std::make_shared<AppConfig>(std::move(read->config));
  if (iApplication_) iApplication_->SetConfig(config);
  AssetManager::ASSET_CDN_URL = config->cdn_check.asset_cdn_url + "/android/v";
  // Built from the address set just above: with asset_cdn_url C, app version 1.2.3 and
  // asset_version 7 this gives C/android/v1.2.3/7.
  AssetManager::DOWNLOAD_URL = platform::text::Format(
      "{0}{1}/{2}", {AssetManager::ASSET_CDN_URL, AppVersionString(), config->version_check.asset_version});
}

// url is taken by value so the coroutine owns its copy across the waits and can pass it on to a
// retry.
platform::Routine AssetInfo::LoadAssetInfoAsync(IGameUI& iUI, std::string url) {
  platform::Task<platform::HttpResponse> request = ContentDownloads::Instance().Get(url, TimeOut);
  const platform::HttpResponse response = co_await request;
  // Starts out as the download's failure, so a skipped parse and a failed one reach the same retry
  // branch.
  platform::Result<std::map<std::string, std::string>> list =
      platform::Fail(platform::DownloadErrorText(response, platform::kMaxConfigBytes));
  if (!platform::DownloadFailed(response, platform::kMaxConfigBytes)) {
    list = msg::ReadFlatMap(response.body);
    if (!list) Debug::LogError("AssetBundleList: " + list.error());
  }
  if (!list) {
    bool retry = false;
    co_await ContentDownloads::Instance().AskRetry(iUI, retry);
    if (retry)
      co_await LoadAssetInfoAsync(iUI, url);
    else
      restartRequested_ = true;
    co_return;
  }
  dicAssetBundleList_ = std::move(list).value();
}

bool AssetInfo::TryGetValue(const std::string& assetName, std::string& resName, bool& fromBundle) const {
  fromBundle = false;
  // The embedded list is searched first, so an embedded asset hides a bundle asset of the same
  // name. On a miss resName is left untouched.
  if (dicResourceList_) {
    auto it = dicResourceList_->find(assetName);
    if (it != dicResourceList_->end()) {
      resName = it->second;
      return true;
    }
  }
  if (dicAssetBundleList_) {
    auto it = dicAssetBundleList_->find(assetName);
    if (it != dicAssetBundleList_->end()) {
      resName = it->second;
      fromBundle = true;
      return true;
    }
  }
  return false;
}

void AssetInfo::Unload() {
  // Reset rather than emptied, because Load tests whether the optionals hold a value at all.
  dicResourceList_.reset();
  dicAssetBundleList_.reset();
}

// The leading :: picks the free function; without it this method would call itself without end.
int32_t AssetInfo::VersionNumber(std::string_view version) { return ::VersionNumber(version); }

AppConfig* AssetInfo::Config() const { return iApplication_ ? iApplication_->Config() : nullptr; }

int32_t AssetInfo::AppVersion() {
  // Zero means not computed yet, so a version string that reads as 0 is parsed again on each call.
  if (appVersion_ == 0) appVersion_ = VersionNumber(AppVersionString());
  return appVersion_;
}

int32_t AssetInfo::Version() {
  // A positive number is kept until Initialize clears it. With no configuration 0 is returned but
  // not kept, so a configuration that arrives later is still picked up.
  if (appUpdateVersion_ > 0) return appUpdateVersion_;
  AppConfig* config = Config();
  if (!config) return 0;
  appUpdateVersion_ = VersionNumber(config->version_check.aos_version);
  return appUpdateVersion_;
}

bool AssetInfo::ForceUpdate() {
  AppConfig* config = Config();
  // Store 1.3.0 against app 1.2.9 compares 130 with 129; the difference of 1 asks for an update if
  // force_update is set.
  return config && config->version_check.force_update && Version() - AppVersion() > 0;
}

// Equal versions give 0 and an app ahead of the store gives a negative number; both count as
// valid. Without a configuration this and ForceUpdate are both false.
bool AssetInfo::IsValidVersion() { return Config() && Version() - AppVersion() < 1; }

std::string AssetInfo::AppStoreLink() { return Config() ? Config()->version_check.aos_link : std::string(); }

bool AssetInfo::IsPM() { return Config() && Config()->version_check.ispm; }

std::string AssetInfo::Period() { return Config() ? WithLineBreaks(Config()->version_check.pm_period) : std::string(); }

std::string AssetInfo::Description() {
  return Config() ? WithLineBreaks(Config()->version_check.pm_desc) : std::string();
}

bool AssetInfo::IsTossUsing() { return Config() && Config()->version_check.use_toss; }

bool AssetInfo::IsFPSShowing() { return Config() && Config()->version_check.show_fps; }

int32_t AssetInfo::EditorCode() { return Config() ? Config()->version_check.editor_code : 0; }
