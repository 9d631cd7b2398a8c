#pragma once

namespace platform {

// The easing curves tweens sample their factor through: a factor from 0 to 1 in, the eased factor out (0 at 0,
// 1 at 1).
enum class Ease { Linear, OutBounce };

// Falls to the end and bounces back three times, each bounce lower, like a ball settling.
float EaseOutBounce(float t);
float Evaluate(Ease ease, float t);

}  // namespace platform
