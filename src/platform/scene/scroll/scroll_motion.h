#pragma once

#include <algorithm>
#include <cmath>

namespace platform::scroll_motion {

// The movement maths every scroll area shares: the rubber band past an end, the spring back from it and
// the slowing of a released fling. Lengths are canvas units along one axis, times in seconds.

constexpr float kRubber = 0.55f;
// The largest overshoot, as a share of the view, that still maps back to a finite pull.
constexpr float kMaxOvershoot = 0.999f;
// Closer than this to its resting place, a content springing back is there.
constexpr float kSettled = 0.5f;
// Below this speed (units per second) a released content has stopped.
constexpr float kRestingSpeed = 1;

// How far past an end the content goes for a pull of that length beyond it; it nears the view's extent
// but never reaches it. No view: no overshoot.
inline float OvershootFor(float pulled, float view) {
  if (!(view > 0) || !(pulled > 0)) return 0;
  return (1 - 1 / (pulled * kRubber / view + 1)) * view;
}

// The pull that gives that overshoot (the inverse of OvershootFor); the overshoot is held below the view.
inline float PullFor(float overshoot, float view) {
  if (!(view > 0) || !(overshoot > 0)) return 0;
  overshoot = std::min(overshoot, view * kMaxOvershoot);
  return (view / (view - overshoot) - 1) * view / kRubber;
}

// One frame of a content let go past an end coming back to rest: most of the way within elasticity
// seconds, and exactly there once within kSettled.
inline float ElasticReturn(float position, float rest, float dt, float elasticity) {
  const float keep = elasticity > 0 ? std::exp(-3 * dt / elasticity) : 0;
  const float next = rest + (position - rest) * keep;
  return std::fabs(next - rest) < kSettled ? rest : next;
}

// The velocity after dt seconds of a fling that keeps `rate` of its speed each second; 0 once at rest.
inline float Decelerate(float velocity, float rate, float dt) {
  const float next = velocity * std::pow(std::clamp(rate, 0.f, 1.f), dt);
  return std::fabs(next) < kRestingSpeed ? 0 : next;
}

}  // namespace platform::scroll_motion
