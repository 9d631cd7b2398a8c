#pragma once

#include "platform/scene/content_size_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/widgets.h"

// The small parts view templates are built of, placed inside their parent.
namespace UI::parts {

inline platform::GameObject* Place(const char* name, platform::GameObject* parent, platform::Vector2 pos,
                                   platform::Vector2 size) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = size;
  return go;
}

inline platform::Text* Label(const char* name, platform::GameObject* parent, platform::Vector2 pos = {}) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  return go->AddComponent<platform::Text>();
}

// A button with a picture behind it and a label "Text" on it.
inline platform::Button* TextButton(const char* name, platform::GameObject* parent, platform::Vector2 pos,
                                    platform::Vector2 size, platform::Text*& label) {
  platform::GameObject* go = Place(name, parent, pos, size);
  go->AddComponent<platform::Image>();
  auto* button = go->AddComponent<platform::Button>();
  label = Label("Text", go);
  return button;
}

// The content of a vertical scroll view ("Content" under parent): pinned to the top, as wide as the view and as
// tall as its rows laid out one under another, centred.
inline platform::VerticalLayoutGroup* ScrollColumn(platform::GameObject* parent, float spacing) {
  platform::GameObject* content = platform::GameObject::Create("Content", parent);
  platform::RectTransform& rt = content->transform();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  rt.sizeDelta = {0, 0};
  auto* column = content->AddComponent<platform::VerticalLayoutGroup>();
  column->spacing = spacing;
  column->childAlignment = platform::TextAnchor::UpperCenter;
  content->AddComponent<platform::ContentSizeFitter>()->verticalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  return column;
}

}  // namespace UI::parts
