/*
 * Wraps one unit, which shows a world and its books, in a home module and keeps the module's
 * height in step with it. World data is passed down to the unit. Book data is passed down too, and
 * the height the unit returns, plus the frame, comes back up to size the module.
 */
#include "home/feed/explore/ui_contents_explore_original.h"

#include "home/feed/explore/ui_contents_unit_explore_original.h"
#include "home/home_module_layout.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"

namespace UI {

void UI_Contents_Explore_Original::Initialize(IGame* game) {
  AbstractHomeModule::Initialize(game);
  if (unitWolrdOriginal) unitWolrdOriginal->Initialize(game);
}

void UI_Contents_Explore_Original::SetOriginalWorldData(int key, const WorldViewStructure& data) {
  hometab_key = key;
  SetOriginalWorldData(data);
}

void UI_Contents_Explore_Original::SetOriginalWorldData(const WorldViewStructure& data) {
  WorldKey = data.world_key;
  if (unitWolrdOriginal) unitWolrdOriginal->SetWorldData(data);
  IsActive = true;
}

void UI_Contents_Explore_Original::SetNovelData(const std::vector<BookStructure>& datas) {
  if (!unitWolrdOriginal) return;
  const float height = unitWolrdOriginal->SetNovelData(datas) + kFrameHeight;
  // The rect and the layout element get the same height, so the module's own size and the size it
  // asks of a layout agree.
  if (rtfRoot) rtfRoot->sizeDelta.y = height;
  if (layout) layout->preferredHeight = height;
}

std::unique_ptr<platform::GameObject> UI_Contents_Explore_Original::BuildTemplate() {
  auto root = HomeModuleLayout::Root(std::string(kTypeName), 0);
  auto* view = root->AddComponent<UI_Contents_Explore_Original>();
  view->rtfRoot = &root->transform();
  view->layout = root->AddComponent<platform::LayoutElement>();
  view->unitWolrdOriginal = UI_ContentsUnit_Explore_Original::BuildUnder(root.get());
  // Without a unit the module is just the frame, 50 high.
  const float height = (view->unitWolrdOriginal ? view->unitWolrdOriginal->transform().sizeDelta.y : 0) + kFrameHeight;
  root->transform().sizeDelta.y = height;
  view->layout->preferredHeight = height;
  if (view->unitWolrdOriginal) {
    platform::RectTransform& unit = view->unitWolrdOriginal->transform();
    unit.anchorMin = unit.anchorMax = {0.5f, 1};
    unit.pivot = {0.5f, 1};
    // Hung from the top centre and lowered by half the frame, the unit has 25 above it and 25
    // below.
    unit.anchoredPosition = {0, -kFrameHeight / 2};
  }
  return root;
}

}  // namespace UI
