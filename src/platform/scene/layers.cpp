/*
 * Turns a layer name into its number by a linear search of a small fixed table, with -1 for a
 * miss.
 */
#include "platform/scene/layers.h"

#include <array>
#include <utility>

namespace platform {

namespace {
constexpr std::array<std::pair<std::string_view, int>, 2> kNamedLayers{{
    {"Default", kDefaultLayer},
    {"UI", kUILayer},
}};
}  // namespace

int LayerFromName(std::string_view name) {
  for (const auto& [layerName, layer] : kNamedLayers)
    if (layerName == name) return layer;
  return -1;
}

}  // namespace platform
