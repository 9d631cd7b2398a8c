#include "platform/scene/tween/easing.h"

#include <algorithm>

namespace platform {
namespace {

// The bounce curve's parabolas: the first reaches 1 at 1/2.75, each later one starts where the previous ended.
constexpr float kBounce = 7.5625f;
constexpr float kSpan = 2.75f;

}  // namespace

float EaseOutBounce(float t) {
  t = std::clamp(t, 0.f, 1.f);
  if (t < 1 / kSpan) return kBounce * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5f / kSpan;
    return kBounce * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kBounce * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kBounce * t * t + 0.984375f;
}

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::OutBounce:
      return EaseOutBounce(t);
    case Ease::Linear:
      break;
  }
  return std::clamp(t, 0.f, 1.f);
}

}  // namespace platform
