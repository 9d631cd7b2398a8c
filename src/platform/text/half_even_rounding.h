#pragma once

#include <cmath>

namespace platform::text {

// The whole number nearest to value; a value exactly halfway goes to the even neighbour (12.5 -> 12, 87.5 -> 88),
// as shares shown in whole percent are rounded. Not-a-number and infinities come back as they are.
inline double RoundHalfToEven(double value) {
  if (!std::isfinite(value)) return value;
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction < 0.5) return lower;
  if (fraction > 0.5) return lower + 1;
  return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

}  // namespace platform::text
