#pragma once

#include <memory>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

namespace UI {

class InfinityScrollView;

// The pieces the templates of the book and banner modules share: a module stretched across the list it sits
// in, labels along its top, and a sideways recycling strip along its bottom.
class HomeModuleLayout {
 public:
  // A root as wide as its parent, hanging from its top, of the given height.
  static std::unique_ptr<platform::GameObject> Root(std::string name, float height);
  // A label across parent, top units below its top edge.
  static platform::Text* TopLabel(platform::GameObject* parent, std::string name, float top, float height,
                                  int fontSize);
  // A sideways recycling list of cells from cell, across the bottom of parent.
  static InfinityScrollView* HorizontalList(platform::GameObject* parent, float height, float spacing,
                                            std::shared_ptr<const platform::ViewTemplate> cell);
};

}  // namespace UI
