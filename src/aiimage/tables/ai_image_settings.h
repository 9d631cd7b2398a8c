#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"

// The swatches of the colour options and the pictures of the image options, from the asset "AIimageSettings" (a
// JSON document: "colorInfos" of colorName and an HTML colour text, "spriteInfos" of nameKey and spriteName).
struct AIimageSettings {
  static constexpr const char* kAssetName = "AIimageSettings";

  struct ColorInfo {
    std::string colorName;
    platform::Color color;
  };
  struct SpriteInfo {
    std::string nameKey;
    std::string spriteName;
  };

  std::vector<ColorInfo> colorInfos;
  std::vector<SpriteInfo> spriteInfos;

  // The settings of the asset; none at all (and a logged error) when it is missing or unreadable.
  static AIimageSettings Load();
  // An entry whose colour cannot be read is logged and left out; a document that is not such a record is an error.
  static std::optional<AIimageSettings> Parse(std::string_view text);

  // The swatch of a colour option's value, which may carry the eye, hair or cloth colour prefix.
  const ColorInfo* FindColor(std::string_view value) const;
  // The picture of an image option's value.
  const SpriteInfo* FindSprite(std::string_view value) const;
  // A colour option's value without its prefix.
  static std::string_view ColorName(std::string_view value);
};
