/*
 * Reads the ad unit settings from a JSON text asset, and logs an error and falls back to default
 * settings when the asset is missing or cannot be parsed.
 */
#include "core/config/ad_unit_settings.h"

#include "core/assets/asset_manager.h"
#include "net/messages/json_reader.h"
#include "platform/log/debug.h"

AdUnitSettings AdUnitSettings::Parse(std::string_view text, std::string* error) {
  AdUnitSettings settings;
  // Returns a new object because a failed read may have filled some members.
  if (!msg::ReadJson(text, settings, error)) return AdUnitSettings();
  return settings;
}

AdUnitSettings AdUnitSettings::Load() {
  std::optional<std::string> text = AssetManager::Instance().LoadTextAsset(kAssetName);
  if (!text) {
    Debug::LogError("[Ads] no AdUnitSettings asset: every ad unit id is empty");
    return AdUnitSettings();
  }
  std::string error;
  AdUnitSettings settings = Parse(*text, &error);
  if (!error.empty()) Debug::LogError("[Ads] AdUnitSettings cannot be read: " + error);
  return settings;
}
