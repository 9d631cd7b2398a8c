/*
 * Turns the ad settings asset into a record in two steps, lookup and then parse. A failure in
 * either step is logged and replaced by a default-constructed record, so callers of Load get a
 * usable value and no error to handle.
 */
#include "content/assets/ad_unit_settings.h"

#include "content/assets/asset_manager.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"

platform::Result<AdUnitSettings> AdUnitSettings::Parse(std::string_view text) {
  AdUnitSettings settings;
  if (auto read = msg::ReadJson(text, settings); !read) return platform::Fail(read.error());
  return settings;
}

AdUnitSettings AdUnitSettings::Load() {
  std::optional<std::string> text = AssetManager::Instance().LoadTextAsset(kAssetName);
  if (!text) {
    Debug::LogError("[Ads] no AdUnitSettings asset: every ad unit id is empty");
    return AdUnitSettings();
  }
  platform::Result<AdUnitSettings> settings = Parse(*text);
  if (!settings) {
    Debug::LogError("[Ads] AdUnitSettings cannot be read: " + settings.error());
    return AdUnitSettings();
  }
  return std::move(settings).value();
}
