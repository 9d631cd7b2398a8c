/*
 * Lays out the parts of a tabbed page from one shared measure, Top(), so the areas begin where the
 * tab bar ends.
 */
#include "account/missions/tab_page_parts.h"

#include <memory>

#include "app/controls/ui_common_tab_bar.h"
#include "app/lists/list_page.h"

namespace UI::tab_page {

using platform::GameObject;

float Top() { return ListPage::kTopBarHeight + kTabBarHeight; }

UI_Common_Tab_Bar* AddTabBar(GameObject& root, int tabCount) {
  std::unique_ptr<GameObject> tabs =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, tabCount);
  tabs->SetName("TabBar");
  platform::RectTransform& bt = tabs->transform();
  bt.anchorMin = {0, 1};
  bt.anchorMax = {1, 1};
  bt.pivot = {0.5f, 1};
  bt.sizeDelta = {0, kTabBarHeight};
  bt.anchoredPosition = {0, -ListPage::kTopBarHeight};
  auto* bar = root.Adopt(std::move(tabs))->GetComponent<UI_Common_Tab_Bar>();
  bar->isInitOnAwake = false;
  return bar;
}

GameObject* AddArea(GameObject& root, const char* name) {
  GameObject* area = GameObject::Create(name, &root);
  // Shrinking about the centre frees half of Top() at each end, and the shift down moves it all to
  // the top. With Top() at 300, the 150 left at the bottom is closed by the 150 shift.
  area->transform().Stretch();
  area->transform().sizeDelta = {0, -Top()};
  area->transform().anchoredPosition = {0, -Top() / 2};
  return area;
}

}  // namespace UI::tab_page
