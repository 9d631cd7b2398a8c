#pragma once

#include <chrono>

namespace platform {

// The source of frame time in seconds: the wall clock in the driver, a manual one in tests.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() = 0;
};

class ManualClock : public Clock {
 public:
  double Now() override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

class WallClock : public Clock {
 public:
  WallClock() : start_(std::chrono::steady_clock::now()) {}
  double Now() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
