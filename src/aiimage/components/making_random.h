#pragma once

#include <cstdint>
#include <random>

namespace aiimage {

// Draws for random choices; seeded, so a test can make a draw land where it wants.
class MakingRandom {
 public:
  MakingRandom() : engine_(std::random_device{}()) {}
  explicit MakingRandom(uint32_t seed) : engine_(seed) {}
  void Seed(uint32_t seed) { engine_.seed(seed); }
  // Uniform in [min, max].
  int Range(int min, int max) { return std::uniform_int_distribution<int>(min, max)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace aiimage
