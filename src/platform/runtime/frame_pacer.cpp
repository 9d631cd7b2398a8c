#include "platform/runtime/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "platform/runtime/runtime.h"

namespace platform {

FramePacer::FramePacer(Runtime& runtime, double frameSeconds)
    : runtime_(runtime),
      frame_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds))),
      next_(Clock::now()) {}

void FramePacer::WaitForNextFrame(double callerDue) {
  next_ += frame_;
  const double due = std::min(runtime_.NextDue(), callerDue);
  const double untilNext = std::chrono::duration<double>(next_ - Clock::now()).count();
  if (due <= untilNext) {
    std::this_thread::sleep_until(next_);
    return;
  }
  runtime_.WaitForPosted(std::min(due, kLongestSleepSeconds));
  // After a sleep the frame rate counts from the wake, with no frames to catch up.
  next_ = Clock::now();
}

}  // namespace platform
