/*
 * Feeds DecodeImage pictures built in memory and checks either the texture it returns or that it
 * returns nothing. Sound files come from the encoder, so those cases exercise both directions at
 * once. Broken or extreme files are made by cutting or overwriting an encoded file, or by wrapping
 * a zlib stream of chosen length in hand-written PNG chunks.
 */
#include "platform/image/image_decoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/image/image_encoder.h"

namespace platform {
namespace {

// The multipliers make neighbouring columns, rows and channels differ, so a swapped axis or
// channel order shows up in a comparison. Column 2, row 1, channel 1 gets 74 + 11 + 90 = 175;
// alpha varies too, starting at 270 & 0xFF = 14.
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

// Overwrites four existing bytes, highest first, and never grows the string, so at + 4 must not
// exceed its size. 8193 (0x2001) is stored as 00 00 20 01.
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
    // PNG is lossless, so exact equality holds here, alpha bytes included.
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
  // Stops the test on a mismatch, since the lines below index into the buffer.
  ASSERT_EQ(decoded->pixels.size(), 16u * 8u * 3u);
  // JPEG is lossy: even a flat colour may come back a few steps off.
  EXPECT_NEAR(decoded->pixels[0], 200, 6);
  EXPECT_NEAR(decoded->pixels[1], 40, 6);
  EXPECT_NEAR(decoded->pixels[2], 90, 6);
}

TEST(ImageDecoderTest, AnythingButAWholePngOrJpegGivesNothing) {
  const std::string png = *EncodeToPNG(Checker(9, 9, Texture::Format::RGBA32));
  std::string gif = "GIF89a";
  // The length is passed because the literal contains zero bytes; without it the string would end
  // after the first byte.
  gif += std::string("\x01\x00\x01\x00\x00\x00\x00", 7);
  // The cuts fall at PNG boundaries: 8 bytes of signature, then 25 for the header chunk (4 length,
  // 4 type, 13 data, 4 CRC), which makes 33. These cuts and the JPEG marker pass the signature
  // test, so a later step has to refuse them.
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
  // 8000 × 8000 keeps both sides within 8192 but has 64,000,000 pixels against a limit of
  // 33,554,432, so it tests the area limit alone.
  const struct {
    uint32_t width, height;
  } cases[] = {{kMaxDecodedSide + 1, 1}, {1, kMaxDecodedSide + 1}, {8000, 8000}, {100000, 100000}, {0xFFFFFFFF, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    std::string patched = png;
    // Width sits at 16, after the signature (8), chunk length (4) and type (4); height follows it.
    PutBigEndian(patched, 16, c.width);
    PutBigEndian(patched, 20, c.height);
    EXPECT_FALSE(DecodeImage(patched));
  }
}

// A PNG of the given header fields whose one IDAT chunk holds stream (CRCs are not checked by the reader).
std::string PngWith(uint32_t width, uint32_t height, int depth, int colour, int interlace, const std::string& stream) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  // The length field counts the data only, while the CRC covers type and data; the second crc32
  // call continues from the first one's result.
  auto chunk = [&png](const char* type, const std::string& data) {
    std::string length(4, '\0');
    PutBigEndian(length, 0, static_cast<uint32_t>(data.size()));
    png += length + type + data;
    uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
    std::string tail(4, '\0');
    PutBigEndian(tail, 0, crc);
    png += tail;
  };
  std::string header(13, '\0');
  PutBigEndian(header, 0, width);
  PutBigEndian(header, 4, height);
  // Bytes 10 and 11, the compression and filter methods, stay 0, the only value PNG defines for
  // them.
  header[8] = static_cast<char>(depth);
  header[9] = static_cast<char>(colour);
  header[12] = static_cast<char>(interlace);
  chunk("IHDR", header);
  chunk("IDAT", stream);
  chunk("IEND", "");
  return png;
}

std::string Deflate(const std::string& raw) {
  // compressBound gives the worst case, so the buffer is large enough; compress2 then replaces
  // size with the length really written, and the resize below cuts off the unused tail.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), 9);
  out.resize(size);
  return out;
}

TEST(ImageDecoderTest, AStreamIsReadOnlyAsFarAsItsRows) {
  // 16 × 16 RGBA rows take 16 × (1 + 64) bytes; 16 MB of zeros packs into a few kilobytes and must not be inflated
  // whole (the fuzz corpus keeps a small file that once made the decoder ask for 2 GB).
  const std::string rows(16 * 65, '\0');
  // Colour type 6 is RGBA; 5 is not defined by PNG. The 100-byte cut holds one full row of 65
  // bytes and 35 bytes of the second.
  struct Case {
    const char* name;
    std::string png;
    bool decodes;
  } cases[] = {
      {"exact rows", PngWith(16, 16, 8, 6, 0, Deflate(rows)), true},
      {"rows and a little padding", PngWith(16, 16, 8, 6, 0, Deflate(rows + std::string(100, '\0'))), true},
      {"a bomb", PngWith(16, 16, 8, 6, 0, Deflate(std::string(16 << 20, '\0'))), true},
      {"rows cut short", PngWith(16, 16, 8, 6, 0, Deflate(rows.substr(0, 100))), false},
      {"a broken stream", PngWith(16, 16, 8, 6, 0, "not a stream at all"), false},
      {"an unknown colour type", PngWith(16, 16, 8, 5, 0, Deflate(rows)), false},
  };
  for (const Case& c : cases) {
    std::optional<Texture> t = DecodeImage(c.png);
    EXPECT_EQ(t.has_value(), c.decodes) << c.name;
    if (t) {
      EXPECT_EQ(t->width, 16) << c.name;
    }
  }
}

TEST(ImageDecoderTest, InterlacedPicturesStillDecode) {
  // Adam7 passes of an 8 × 8 grey picture: widths 1,1,2,2,4,4,8 over heights 1,1,1,2,2,4,4, one filter byte a row.
  size_t bytes = 0;
  const int w[] = {1, 1, 2, 2, 4, 4, 8}, h[] = {1, 1, 1, 2, 2, 4, 4};
  // Adds up to 79 bytes: 64 pixels and 15 filter bytes, against 72 for the same picture without
  // interlacing.
  for (int p = 0; p < 7; ++p) bytes += static_cast<size_t>(h[p]) * (w[p] + 1);
  std::optional<Texture> t = DecodeImage(PngWith(8, 8, 8, 0, 1, Deflate(std::string(bytes, '\0'))));
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->width, 8);
  EXPECT_EQ(t->height, 8);
}

TEST(ImageDecoderTest, DamagedFilesNeverCrashTheDecoder) {
  const std::string files[] = {*EncodeToPNG(Checker(12, 10, Texture::Format::RGBA32)),
                               *EncodeToJPG(Checker(12, 10, Texture::Format::RGB24), 80)};
  // A fixed seed repeats the same damage on every run, so a failure can be reproduced.
  std::mt19937 random(20261226);
  for (const std::string& file : files) {
    // The result is ignored: returning at all is what counts, starting with the empty prefix.
    for (size_t cut = 0; cut < file.size(); cut += 7) DecodeImage(file.substr(0, cut));
    for (int round = 0; round < 300; ++round) {
      std::string damaged = file;
      const int flips = 1 + static_cast<int>(random() % 8);
      // The first 8 bytes are spared so that the file still passes the signature test and the
      // damage reaches the decoders.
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
