#pragma once

#include "platform/scene/game_object.h"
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

}  // namespace UI::parts
