#pragma once

#include <cstdint>

namespace platform {

// Time as the frame loop sees it: game time follows timeScale, unscaled time does not.
struct FrameTime {
  double time = 0;
  double deltaTime = 0;
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  int64_t frameCount = 0;
};

}  // namespace platform
