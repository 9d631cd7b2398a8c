#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/widgets.h"

// The data asset "AtlasBinder": sprite atlases that the UI settings append to their own.
struct AtlasBinder {
  static constexpr const char* kAssetName = "AtlasBinder";

  std::vector<std::shared_ptr<platform::SpriteAtlas>> spriteAtlas;

  // The binder through the asset manager; nothing when the content carries none.
  static std::optional<AtlasBinder> Load();
};
