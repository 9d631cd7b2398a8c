#pragma once

#include <functional>
#include <memory>

#include "platform/scene/game_object.h"

namespace platform {

// A copy of what a tree draws, to draw it somewhere else (a capture): every object's name, rectangle, active flag
// and layer, with its images, raw images, texts and canvas groups; behaviours are not copied. An object for which
// leave returns true is copied inactive, so neither it nor what lies under it draws. The copy comes out detached.
std::unique_ptr<GameObject> CopyDrawnTree(const GameObject& source,
                                          const std::function<bool(const GameObject&)>& leave = nullptr);

}  // namespace platform
