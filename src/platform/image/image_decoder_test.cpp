#include "platform/image/image_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/image/image_encoder.h"

namespace platform {
namespace {

Texture Checker(int w, int h, Texture::Format format) {
  Texture t;
  t.width = w;
  t.height = h;
  t.format = format;
  const int ch = t.Channels();
  t.pixels.resize(static_cast<size_t>(w) * h * ch);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < ch; ++c)
        t.pixels[(static_cast<size_t>(y) * w + x) * ch + c] =
            static_cast<unsigned char>((x * 37 + y * 11 + c * 90) & 0xFF);
  return t;
}

void PutBigEndian(std::string& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

TEST(ImageDecoderTest, PngComesBackPixelForPixelWithOrWithoutAlpha) {
  for (Texture::Format format : {Texture::Format::RGBA32, Texture::Format::RGB24}) {
    Texture source = Checker(7, 5, format);
    auto png = EncodeToPNG(source);
    ASSERT_TRUE(png);
    auto decoded = DecodeImage(*png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 5);
    EXPECT_EQ(decoded->format, format);
    EXPECT_EQ(decoded->pixels, source.pixels);
  }
}

TEST(ImageDecoderTest, JpegDecodesToItsSizeAndRoughlyItsColour) {
  Texture solid;
  solid.width = 16;
  solid.height = 8;
  solid.format = Texture::Format::RGB24;
  for (int i = 0; i < 16 * 8; ++i) solid.pixels.insert(solid.pixels.end(), {200, 40, 90});
  auto jpg = EncodeToJPG(solid, 95);
  ASSERT_TRUE(jpg);
  auto decoded = DecodeImage(*jpg);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 16);
  EXPECT_EQ(decoded->height, 8);
  EXPECT_EQ(decoded->format, Texture::Format::RGB24);
  ASSERT_EQ(decoded->pixels.size(), 16u * 8u * 3u);
  EXPECT_NEAR(decoded->pixels[0], 200, 6);
  EXPECT_NEAR(decoded->pixels[1], 40, 6);
  EXPECT_NEAR(decoded->pixels[2], 90, 6);
}

TEST(ImageDecoderTest, AnythingButAWholePngOrJpegGivesNothing) {
  const std::string png = *EncodeToPNG(Checker(9, 9, Texture::Format::RGBA32));
  std::string gif = "GIF89a";
  gif += std::string("\x01\x00\x01\x00\x00\x00\x00", 7);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "<html>404 Not Found</html>"},
      {"a GIF, which the image storage never serves", gif},
      {"the PNG signature alone", png.substr(0, 8)},
      {"the header without the pixel data", png.substr(0, 33)},
      {"half the file", png.substr(0, png.size() / 2)},
      {"the JPEG start marker alone", "\xFF\xD8\xFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(DecodeImage(c.bytes));
  }
}

TEST(ImageDecoderTest, HugeDimensionsAreRefusedFromTheHeader) {
  // A real file whose header claims another size: without the check the decoder would try to
  // reserve the claimed pixels before finding the data short.
  const std::string png = *EncodeToPNG(Checker(4, 4, Texture::Format::RGBA32));
  const struct {
    uint32_t width, height;
  } cases[] = {{kMaxDecodedSide + 1, 1}, {1, kMaxDecodedSide + 1}, {8000, 8000}, {100000, 100000}, {0xFFFFFFFF, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    std::string patched = png;
    PutBigEndian(patched, 16, c.width);
    PutBigEndian(patched, 20, c.height);
    EXPECT_FALSE(DecodeImage(patched));
  }
}

TEST(ImageDecoderTest, DamagedFilesNeverCrashTheDecoder) {
  const std::string files[] = {*EncodeToPNG(Checker(12, 10, Texture::Format::RGBA32)),
                               *EncodeToJPG(Checker(12, 10, Texture::Format::RGB24), 80)};
  std::mt19937 random(20261226);
  for (const std::string& file : files) {
    for (size_t cut = 0; cut < file.size(); cut += 7) DecodeImage(file.substr(0, cut));
    for (int round = 0; round < 300; ++round) {
      std::string damaged = file;
      const int flips = 1 + static_cast<int>(random() % 8);
      for (int i = 0; i < flips; ++i) damaged[8 + random() % (damaged.size() - 8)] = static_cast<char>(random() & 0xFF);
      auto decoded = DecodeImage(damaged);
      if (decoded) {
        // Whatever survives is a whole picture of a size within the limits.
        EXPECT_LE(decoded->width, kMaxDecodedSide);
        EXPECT_EQ(decoded->pixels.size(), static_cast<size_t>(decoded->width) * decoded->height * decoded->Channels());
      }
    }
  }
}

}  // namespace
}  // namespace platform
