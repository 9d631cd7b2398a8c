#include "world/categories/ui_contents_unit_world_category.h"

namespace UI {

void UI_ContentsUnit_World_Category::Awake() { LoopCellBase::Awake(); }

void UI_ContentsUnit_World_Category::OnUpdateScroll(int, const CellRow&, IGameUI*) {}

void UI_ContentsUnit_World_Category::ActiveTopLine(bool) {}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Category::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_ContentsUnit_World_Category>();
  return root;
}

}  // namespace UI
