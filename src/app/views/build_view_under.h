#pragma once

#include <memory>
#include <string>

#include "platform/scene/game_object.h"

// Builds a view from its class's own template under parent, named name, and returns the view; null without a
// parent. For views that sit inside another view's tree.
template <class View>
View* BuildViewUnder(platform::GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<platform::GameObject> tree = View::BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->template GetComponent<View>();
}
