/*
 * Checks resizing against rounded side lengths, plain colours, a stripe pattern and a slow
 * reference computed in doubles. The reference derives each pixel's weights separately from the
 * resizer, so an error in the resizer's tables or row buffering shows as a differing byte. The
 * last test covers input that must come back as it was.
 */
#include "platform/image/texture_resize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

Texture Solid(int w, int h, Texture::Format format, std::initializer_list<unsigned char> px) {
  Texture t;
  t.name = "solid";
  t.width = w;
  t.height = h;
  t.format = format;
  // One copy of px per pixel, so px must hold as many bytes as the format has channels for the
  // size to match.
  for (int i = 0; i < w * h; ++i) t.pixels.insert(t.pixels.end(), px);
  return t;
}

// A side that rounds to 0 is raised to 1: 3 × 0.01 is 0.03, which gives 1.
TEST(TextureResizeTest, NewSidesRoundHalfToEvenAndNeverReachZero) {
  const struct {
    int w, h;
    float factor;
    int ew, eh;
  } cases[] = {
      {101, 51, 0.5f, 50, 26},                            // 50.5 -> 50, 25.5 -> 26
      {1000, 500, 0.256f, 256, 128}, {3, 5, 0.5f, 2, 2},  // 1.5 -> 2, 2.5 -> 2
      {10, 10, 1.f, 10, 10},         {3, 3, 0.01f, 1, 1}, {2, 3, 2.f, 4, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " by " + std::to_string(c.factor));
    Texture out = ResizeTexture(Solid(c.w, c.h, Texture::Format::RGB24, {1, 2, 3}), c.factor);
    EXPECT_EQ(out.width, c.ew);
    EXPECT_EQ(out.height, c.eh);
    EXPECT_EQ(out.pixels.size(), static_cast<size_t>(c.ew) * c.eh * 3);
  }
}

TEST(TextureResizeTest, KeepsNameFormatAndAPlainColourEitherWay) {
  for (Texture::Format format : {Texture::Format::RGBA32, Texture::Format::RGB24}) {
    Texture source = format == Texture::Format::RGBA32 ? Solid(9, 6, format, {10, 120, 250, 128})
                                                       : Solid(9, 6, format, {10, 120, 250});
    // Shrinking, same size and growing: 9 × 6 becomes 3 × 2, 9 × 6 and 22 × 15. The weights of a
    // pixel add up to 1, so a plain colour must survive each of them.
    for (float factor : {0.3f, 1.f, 2.5f}) {
      Texture out = ResizeTexture(source, factor);
      EXPECT_EQ(out.name, "solid");
      EXPECT_EQ(out.format, format);
      const size_t ch = static_cast<size_t>(source.Channels());
      for (size_t i = 0; i < out.pixels.size(); ++i) ASSERT_EQ(out.pixels[i], source.pixels[i % ch]) << factor;
    }
  }
}

TEST(TextureResizeTest, ShrinkingAveragesWhatEachPixelCovers) {
  // Columns black, white, black, white: halved, every pixel is the mean of one pair.
  Texture stripes = Solid(4, 2, Texture::Format::RGB24, {0, 0, 0});
  // Sets columns 1 and 3 to white in both rows.
  for (int y = 0; y < 2; ++y)
    for (int x = 1; x < 4; x += 2)
      for (int c = 0; c < 3; ++c) stripes.pixels[(y * 4 + x) * 3 + c] = 255;
  Texture out = ResizeTexture(stripes, 0.5f);
  ASSERT_EQ(out.width, 2);
  ASSERT_EQ(out.height, 1);
  // The mean of 0 and 255 is 127.5, so a byte on either side of the half is accepted.
  for (unsigned char v : out.pixels) EXPECT_NEAR(v, 128, 1);

  // At factor 1 each new pixel covers exactly one source pixel with weight 1, so the bytes must
  // match exactly.
  Texture same = ResizeTexture(stripes, 1.f);
  EXPECT_EQ(same.pixels, stripes.pixels);
}

// The source pixels along one axis that make up destination pixel d, and their shares, worked out on their own
// in doubles: the share of every source pixel it covers when shrinking, the two nearest when growing.
std::vector<std::pair<int, double>> Weights(int srcLen, int dstLen, int d) {
  std::vector<std::pair<int, double>> out;
  const double scale = static_cast<double>(srcLen) / dstLen;
  if (scale >= 1) {
    // Tries every source pixel and keeps those with a positive overlap. From 17 to 8 pixels the
    // scale is 2.125, so pixel 0 covers sources 0 and 1 fully and 0.125 of source 2.
    for (int i = 0; i < srcLen; ++i) {
      const double cover = std::min((d + 1) * scale, i + 1.0) - std::max(d * scale, static_cast<double>(i));
      if (cover > 0) out.push_back({i, cover / scale});
    }
  } else {
    // Near an edge both neighbours can clamp to the same pixel: from 2 to 4, pixel 0 has centre
    // -0.25, so source 0 is listed twice, with 0.25 and 0.75, and still counts as 1 in total.
    const double centre = (d + 0.5) * scale - 0.5;
    const int s0 = static_cast<int>(std::floor(centre));
    out.push_back({std::clamp(s0, 0, srcLen - 1), 1 - (centre - s0)});
    out.push_back({std::clamp(s0 + 1, 0, srcLen - 1), centre - s0});
  }
  return out;
}

TEST(TextureResizeTest, EveryPixelIsTheWeightedSumOfTheSourcePixelsItCovers) {
  const struct {
    int w, h;
    float factor;
  } cases[] = {{240, 320, 0.8f},  {320, 240, 0.256f}, {17, 9, 0.5f}, {7, 13, 2.5f},
               {200, 100, 1.28f}, {5, 60, 0.1f},      {1, 1, 3.f},   {33, 1, 0.3f}};
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  unsigned seed = 7;
  for (Texture::Format format : {Texture::Format::RGBA32, Texture::Format::RGB24})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " by " + std::to_string(c.factor));
      Texture source = Solid(c.w, c.h, format,
                             format == Texture::Format::RGBA32 ? std::initializer_list<unsigned char>{0, 0, 0, 0}
                                                               : std::initializer_list<unsigned char>{0, 0, 0});
      // Unsigned arithmetic wraps by definition, and the shift takes higher bits because the
      // lowest bits of such a generator repeat after few steps.
      for (unsigned char& p : source.pixels) p = static_cast<unsigned char>((seed = seed * 1103515245u + 12345u) >> 16);
      Texture out = ResizeTexture(source, c.factor);
      const int ch = source.Channels();
      // The column weights are the same for every row, so they are worked out once per picture.
      std::vector<std::vector<std::pair<int, double>>> across;
      for (int x = 0; x < out.width; ++x) across.push_back(Weights(c.w, out.width, x));
      for (int y = 0; y < out.height; ++y) {
        const auto down = Weights(c.h, out.height, y);
        for (int x = 0; x < out.width; ++x)
          for (int k = 0; k < ch; ++k) {
            double expected = 0;
            // Multiplying the two weights in one double sum equals resampling across and then
            // down, which is how the resizer works.
            for (auto [sy, wy] : down)
              for (auto [sx, wx] : across[static_cast<size_t>(x)])
                expected += wx * wy * source.pixels[(static_cast<size_t>(sy) * c.w + sx) * ch + k];
            // Rounding to the nearest byte is off by at most 0.5; the extra 0.01 leaves room for
            // the resizer's float sums.
            ASSERT_NEAR(out.pixels[(static_cast<size_t>(y) * out.width + x) * ch + k], expected, 0.51)
                << x << "," << y << " channel " << k;
          }
      }
    }
}

TEST(TextureResizeTest, UnusableFactorOrSourceGivesAnUnchangedCopy) {
  Texture source = Solid(5, 4, Texture::Format::RGBA32, {1, 2, 3, 4});
  // NaN needs its own case, since it compares false with everything and a plain test for a factor
  // of 0 or less would let it through.
  for (float factor : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    Texture out = ResizeTexture(source, factor);
    EXPECT_EQ(out.width, 5);
    EXPECT_EQ(out.height, 4);
    EXPECT_EQ(out.pixels, source.pixels);
  }
  Texture broken = source;
  // A 5 × 4 RGBA picture needs 80 bytes, so 7 cannot match its size.
  broken.pixels.resize(7);
  EXPECT_EQ(ResizeTexture(broken, 0.5f).pixels.size(), 7u);
  Texture empty;
  // Scaled sides are at least 1, so a width of 0 shows that the texture was returned as it came.
  EXPECT_EQ(ResizeTexture(empty, 0.5f).width, 0);
}

}  // namespace
}  // namespace platform
