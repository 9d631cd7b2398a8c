#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace aiimage {

// The option row a making unit shows and weights. The unit writes its weight into the very row it was given,
// so the row must outlive the page.
struct MakingOption {
  int id = 0;
  std::string style;
  int i_gender = 0;
  std::string type;
  int ui_type = 0;
  std::string value;
  std::string ui_string_key;
  int weight = 0;
};

// A combination random picks avoid: an option of this style and gender with this value.
struct MakingExclusion {
  std::string style;
  int i_gender = 0;
  std::string exclude_value;
};

// One saved choice: the option's id and its weight.
struct MakingSavedEntry {
  int table_id = 0;
  int weight = 0;
};

// Swatches and pictures of the colour and picture options, by the option's value.
struct MakingLooks {
  struct ColorInfo {
    std::string colorName;
    platform::Color color;
  };
  struct SpriteInfo {
    std::string nameKey;
    std::string spriteName;
  };
  std::vector<ColorInfo> colorInfos;
  std::vector<SpriteInfo> spriteInfos;
};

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
