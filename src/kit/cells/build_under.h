#pragma once

#include <memory>
#include <string>

#include "platform/scene/game_object.h"

namespace UI {

// Builds view T from its template as a child of parent, named name; null without a parent.
template <class T>
T* BuildUnderParent(platform::GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<platform::GameObject> tree = T::BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->template GetComponent<T>();
}

}  // namespace UI
