#pragma once

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/views/template_parts.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

// Parts that card and module templates share, beside the basic ones.
namespace UI::parts {

// A picture element for a downloaded picture, with the fitter that sizes it to the picture's ratio.
inline platform::RawImage* WebPicture(const char* name, platform::GameObject* parent, platform::Vector2 pos,
                                      platform::Vector2 size, ImageAspectRatioFitter*& fitter) {
  platform::GameObject* go = Place(name, parent, pos, size);
  auto* picture = go->AddComponent<platform::RawImage>();
  fitter = go->AddComponent<ImageAspectRatioFitter>();
  return picture;
}

// A sprite that lets touches through (a badge, an icon, a frame).
inline platform::Image* Icon(const char* name, platform::GameObject* parent, platform::Vector2 pos,
                             platform::Vector2 size) {
  auto* icon = Place(name, parent, pos, size)->AddComponent<platform::Image>();
  icon->raycastTarget = false;
  return icon;
}

// A label of a given size.
inline platform::Text* SizedLabel(const char* name, platform::GameObject* parent, platform::Vector2 pos,
                                  platform::Vector2 size) {
  platform::Text* label = Label(name, parent, pos);
  label->transform().sizeDelta = size;
  return label;
}

// A button over the whole parent; made last, it takes the taps of everything beneath it.
inline platform::Button* CoverButton(const char* name, platform::GameObject* parent) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  go->transform().Stretch();
  return go->AddComponent<platform::Button>();
}

}  // namespace UI::parts
