#pragma once

#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace platform {
class ScrollRect;
}

namespace UI {

// What the workroom's world and novel rows share: a title and a see-more button over a horizontal strip of cards,
// and the empty text.
struct WorkroomRowFrame {
  platform::Text* title = nullptr;
  platform::Button* seeMore = nullptr;
  platform::Text* seeMoreText = nullptr;
  platform::Text* empty = nullptr;
  platform::ScrollRect* strip = nullptr;
  // Where the cards go, one after another.
  platform::GameObject* cards = nullptr;
};

// The frame under root, a row of that size: the title and the button at headerY from its centre, the strip centred
// at stripY and stripHeight tall.
WorkroomRowFrame BuildWorkroomRowFrame(platform::GameObject& root, platform::Vector2 rowSize, float headerY,
                                       float stripY, float stripHeight);

}  // namespace UI
