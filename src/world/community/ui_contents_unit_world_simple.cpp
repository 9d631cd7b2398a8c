/*
 * Fills the inherited card from a ManageWorldCategoryDetailStateParam and builds its template with
 * the base class's parts in a frame of its own size.
 */
#include "world/community/ui_contents_unit_world_simple.h"

#include "core/world/manage_world_category_detail_state_param.h"

namespace UI {

namespace {
constexpr platform::Vector2 kCardSize{300, 400};
}  // namespace

void UI_ContentsUnit_World_Simple::SetData(const ManageWorldCategoryDetailStateParam& param) {
  worldKey = param.worldKey;
  img_url = param.worldimg_url;
  if (textTitle) textTitle->text = param.worldTitle;
  // Takes no arguments, so the key and picture URL have to be in the fields before this call.
  ShowAndLoad();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Simple::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  BuildParts(*root, *root->AddComponent<UI_ContentsUnit_World_Simple>(), kCardSize);
  return root;
}

}  // namespace UI
