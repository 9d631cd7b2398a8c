/*
 * Checks block reading, clipping and writing on a small picture whose bytes name their own column
 * and row, so a wrong offset or a flipped row shows up in the values. Reading serves in turn to
 * confirm what was written.
 */
#include "platform/image/texture_pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// A 4 × 3 RGB picture whose pixel at column c of row r (from the top) is (c, r, 9).
Texture Grid() {
  Texture t;
  t.width = 4;
  t.height = 3;
  t.format = Texture::Format::RGB24;
  for (int r = 0; r < t.height; ++r)
    for (int c = 0; c < t.width; ++c)
      t.pixels.insert(t.pixels.end(), {static_cast<unsigned char>(c), static_cast<unsigned char>(r), 9});
  return t;
}

TEST(TexturePixelsTest, BlocksAreMeasuredFromTheBottomLeft) {
  const Texture t = Grid();
  const auto block = GetPixels(t, {1, 0, 2, 2});
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(*block, (std::vector<unsigned char>{1, 1, 9, 2, 1, 9, 1, 2, 9, 2, 2, 9}))
      << "the two bottom rows, the upper one first";
}

TEST(TexturePixelsTest, ABlockReachingOutsideIsNotReadAndClipsToThePicture) {
  const Texture t = Grid();
  // The block below the bottom spans y -2 up to 1, so one row is left. The huge one ends at
  // 100000000 on both axes, past the picture, and clips to all of it.
  struct Case {
    const char* name;
    PixelBlock block;
    PixelBlock clipped;
  } const cases[] = {
      {"inside", {0, 0, 4, 3}, {0, 0, 4, 3}},
      {"past the right edge", {2, 0, 5, 3}, {2, 0, 2, 3}},
      {"below the bottom", {0, -2, 2, 3}, {0, 0, 2, 1}},
      {"wholly outside", {5, 5, 2, 2}, {}},
      {"empty", {1, 1, 0, 2}, {}},
      {"huge", {-2000000000, -2000000000, 2100000000, 2100000000}, {0, 0, 4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClipToTexture(t, c.block), c.clipped);
    // A block can be read just when clipping leaves it unchanged and not empty.
    EXPECT_EQ(GetPixels(t, c.block).has_value(), c.block == c.clipped && c.clipped.width > 0);
  }
}

TEST(TexturePixelsTest, WrittenPixelsReadBackAndAMismatchWritesNothing) {
  Texture t = Grid();
  const std::vector<unsigned char> red = {255, 0, 0, 255, 0, 0};
  // In a picture 3 high, y 2 is the top row.
  ASSERT_TRUE(SetPixels(t, {2, 2, 2, 1}, red));
  EXPECT_EQ(GetPixels(t, {2, 2, 2, 1}), red) << "the top row";
  const Texture before = t;
  EXPECT_FALSE(SetPixels(t, {3, 2, 2, 1}, red)) << "reaches outside";
  EXPECT_FALSE(SetPixels(t, {0, 0, 1, 1}, red)) << "too many pixels";
  EXPECT_EQ(t.pixels, before.pixels);

  Texture compressed = Grid();
  // Only the format changes, so the refusal comes from the format and not from the byte count.
  compressed.format = Texture::Format::ETC2_RGB;
  EXPECT_FALSE(GetPixels(compressed, {0, 0, 1, 1}).has_value()) << "raw data that cannot be read";
}

}  // namespace
}  // namespace platform
