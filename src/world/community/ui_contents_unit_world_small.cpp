/*
 * Builds the small tile by putting the base class's parts under a root of 300 by 460; filling and
 * taps are inherited.
 */
#include "world/community/ui_contents_unit_world_small.h"

namespace UI {

namespace {
constexpr platform::Vector2 kCardSize{300, 460};
}  // namespace

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Small::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  BuildParts(*root, *root->AddComponent<UI_ContentsUnit_World_Small>(), kCardSize);
  return root;
}

}  // namespace UI
