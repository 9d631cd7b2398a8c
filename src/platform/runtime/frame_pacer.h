#pragma once

#include <chrono>
#include <limits>

namespace platform {

class Runtime;

// Paces a frame loop on the wall clock. While anything is due the frames come at the frame rate; an idle
// loop sleeps until the runtime's next deadline instead (a routine's timed wait, a tween's end), and work
// posted to the runtime wakes it at once. Main thread only.
class FramePacer {
 public:
  // An idle loop looks again at least this often, so that nothing it overlooked waits for ever.
  static constexpr double kLongestSleepSeconds = 1;

  FramePacer(Runtime& runtime, double frameSeconds);

  // Called after each frame; returns when the next one is due. callerDue: seconds from now until the caller has
  // work of its own (0: every frame), infinity when it has none.
  void WaitForNextFrame(double callerDue = std::numeric_limits<double>::infinity());

 private:
  using Clock = std::chrono::steady_clock;
  Runtime& runtime_;
  Clock::duration frame_;
  Clock::time_point next_;
};

}  // namespace platform
