/*
 * Builds a small world card and fills it from three plain values; the key and cover path are
 * stored before ShowAndLoad runs, since that call is handed neither.
 */
#include "kit/world/ui_contents_unit_world_simple.h"

namespace UI {

namespace {
constexpr platform::Vector2 kCardSize{300, 400};
}  // namespace

void UI_ContentsUnit_World_Simple::SetData(int key, const std::string& worldTitle, const std::string& worldimg_url) {
  worldKey = key;
  img_url = worldimg_url;
  if (textTitle) textTitle->text = worldTitle;
  ShowAndLoad();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Simple::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  BuildParts(*root, *root->AddComponent<UI_ContentsUnit_World_Simple>(), kCardSize);
  return root;
}

}  // namespace UI
