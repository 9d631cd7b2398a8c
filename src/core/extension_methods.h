#pragma once

#include "platform/scene/game_object.h"
#include "platform/scene/tween.h"

// Operations shared by views on the toolkit's objects.
namespace Extensions {

// The object's position tween, made on first use (linear, once, independent of the time scale,
// group 0); a tween already there keeps its duration. Either way it comes back disabled.
platform::TweenPosition* GetOrAddTweenPosition(platform::GameObject& go, platform::Vector3 from, platform::Vector3 to,
                                               float duration);

}  // namespace Extensions
