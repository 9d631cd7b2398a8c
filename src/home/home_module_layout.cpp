/*
 * Builds the shared pieces of module templates by fixing their anchors, so that widths follow the
 * parent and only heights are given in units. Root hands ownership to the caller; the other two
 * create children under the given parent and return a plain pointer to the component.
 */
#include "home/home_module_layout.h"

#include "app/lists/infinity_scroll_view.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace UI {

using platform::GameObject;

std::unique_ptr<GameObject> HomeModuleLayout::Root(std::string name, float height) {
  auto root = std::make_unique<GameObject>(std::move(name));
  platform::RectTransform& rt = root->transform();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  // With the anchors spanning 0 to 1 across, a width of 0 here means exactly the parent's width;
  // the vertical anchors coincide, so the second value is the full height.
  rt.sizeDelta = {0, height};
  return root;
}

platform::Text* HomeModuleLayout::TopLabel(GameObject* parent, std::string name, float top, float height,
                                           int fontSize) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  platform::RectTransform& rt = go->transform();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  // The y axis points up, so a label 40 units below the top edge gets -40.
  rt.anchoredPosition = {0, -top};
  rt.sizeDelta = {0, height};
  auto* text = go->AddComponent<platform::Text>();
  text->fontSize = fontSize;
  return text;
}

InfinityScrollView* HomeModuleLayout::HorizontalList(GameObject* parent, float height, float spacing,
                                                     std::shared_ptr<const platform::ViewTemplate> cell) {
  GameObject* strip = GameObject::Create("ScrollView", parent);
  platform::RectTransform& rt = strip->transform();
  // Anchored to the bottom edge and growing upward: in a module 300 high, a strip of 200 leaves
  // the top 100 for labels.
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 0};
  rt.pivot = {0.5f, 0};
  rt.sizeDelta = {0, height};
  auto* list = strip->AddComponent<platform::LoopScrollRect>();
  list->axis = platform::LoopScrollRect::Axis::Horizontal;
  list->spacing = spacing;
  // Cells are made as they come into view, so that the last one coming in means it is in view.
  list->additionalSizeToFill = 0;
  GameObject::Create("Content", strip);
  auto* view = strip->AddComponent<InfinityScrollView>();
  view->cellTemplate = std::move(cell);
  return view;
}

}  // namespace UI
