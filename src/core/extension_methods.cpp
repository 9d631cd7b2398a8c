/*
 * Gives an object one reusable position tween, so repeated calls change its end points instead of
 * stacking components.
 */
#include "core/extension_methods.h"

namespace Extensions {

platform::TweenPosition* GetOrAddTweenPosition(platform::GameObject& go, platform::Vector3 from, platform::Vector3 to,
                                               float duration) {
  auto* tween = go.GetComponent<platform::TweenPosition>();
  if (!tween) {
    tween = go.AddComponent<platform::TweenPosition>();
    tween->duration = duration;
    tween->tweenGroup = 0;
    tween->ignoreTimeScale = true;
  }
  tween->from = from;
  tween->to = to;
  // Disabled even if it was running; the caller enables it to start the move.
  tween->SetEnabled(false);
  return tween;
}

}  // namespace Extensions
