#pragma once

#include <string_view>

namespace platform {

// Render layers: every object is on one of 32 numbered layers, and a camera draws the layers it is told to.
// A few layers have names.
inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUILayer = 5;

// The number of a named layer, or -1 when no layer has that name (names are compared exactly).
int LayerFromName(std::string_view name);

}  // namespace platform
