/*
 * Turns the settings asset into two lists, swatches and pictures, and looks option values up in
 * them. Load fetches the text and hands it to Parse, falling back to empty lists, so callers
 * always get a usable object whose lookups may return null.
 */
#include "aiimage/tables/ai_image_settings.h"

#include <array>

#include "content/assets/asset_manager.h"
#include "content/tables/table_color.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"

namespace {

struct ColorInfoRecord : msg::Record {
  std::string colorName;
  std::string color;
  LD_FIELDS(msg::Record, colorName, color)
};

struct SpriteInfoRecord : msg::Record {
  std::string nameKey;
  std::string spriteName;
  LD_FIELDS(msg::Record, nameKey, spriteName)
};

// Mirrors the JSON document, with colours still as text; Parse converts them one by one, so one
// bad colour does not cost the rest.
struct SettingsRecord : msg::Record {
  std::vector<ColorInfoRecord> colorInfos;
  std::vector<SpriteInfoRecord> spriteInfos;
  LD_FIELDS(msg::Record, colorInfos, spriteInfos)
};

constexpr std::array<std::string_view, 3> kColorPrefixes = {"눈동자색-", "머리색-", "옷색-"};

}  // namespace

AIimageSettings AIimageSettings::Load() {
  std::optional<std::string> text = AssetManager::Instance().LoadTextAsset(kAssetName);
  if (!text) {
    Debug::LogError("[AIimage] no AIimageSettings asset: options show no swatch or picture");
    return {};
  }
  std::optional<AIimageSettings> settings = Parse(*text);
  // Parse has already logged the reason, so the failure just becomes empty settings here.
  return settings ? std::move(*settings) : AIimageSettings{};
}

std::optional<AIimageSettings> AIimageSettings::Parse(std::string_view text) {
  SettingsRecord record;
  if (auto read = msg::ReadJson(text, record); !read) {
    Debug::LogError("[AIimage] AIimageSettings cannot be read: " + read.error());
    return std::nullopt;
  }
  AIimageSettings out;
  for (const ColorInfoRecord& info : record.colorInfos) {
    std::optional<platform::Color> color = ParseTableColor(info.color);
    if (!color) {
      Debug::LogError("[AIimage] AIimageSettings: colour of " + info.colorName + " cannot be read: " + info.color);
      continue;
    }
    out.colorInfos.push_back({info.colorName, *color});
  }
  for (const SpriteInfoRecord& info : record.spriteInfos) out.spriteInfos.push_back({info.nameKey, info.spriteName});
  return out;
}

// Cuts the first matching prefix: "머리색-갈색" gives "갈색", and a value without a known prefix comes
// back whole. The result is a view into the argument and must not outlive its text.
std::string_view AIimageSettings::ColorName(std::string_view value) {
  for (std::string_view prefix : kColorPrefixes)
    if (value.starts_with(prefix)) return value.substr(prefix.size());
  return value;
}

// Returns a pointer into colorInfos, valid only while that list is unchanged. With duplicate names
// the first entry wins.
const AIimageSettings::ColorInfo* AIimageSettings::FindColor(std::string_view value) const {
  std::string_view name = ColorName(value);
  for (const ColorInfo& info : colorInfos)
    if (info.colorName == name) return &info;
  return nullptr;
}

// Compares the whole value; no prefix is removed, unlike for colours.
const AIimageSettings::SpriteInfo* AIimageSettings::FindSprite(std::string_view value) const {
  for (const SpriteInfo& info : spriteInfos)
    if (info.nameKey == value) return &info;
  return nullptr;
}
