#include "platform/image/texture_resize.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

int ScaledSide(int side, float factor) {
  double v = std::min(static_cast<double>(side) * static_cast<double>(factor), double{kMaxResizedSide});
  double whole = std::floor(v);
  const double rest = v - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return std::clamp(static_cast<int>(whole), 1, kMaxResizedSide);
}

// Which source pixels make up each destination pixel along one axis, and how much each counts.
struct Tap {
  int index;
  float weight;
};

std::vector<std::vector<Tap>> Taps(int srcLen, int dstLen) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(dstLen));
  const double scale = static_cast<double>(srcLen) / dstLen;
  for (int d = 0; d < dstLen; ++d) {
    auto& out = taps[static_cast<size_t>(d)];
    if (scale >= 1) {
      // Box: the share of each source pixel inside the span [d, d + 1) maps onto.
      const double lo = d * scale, hi = (d + 1) * scale;
      for (int s = static_cast<int>(lo); s < srcLen && s < hi; ++s) {
        const double cover = std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s));
        if (cover > 0) out.push_back({s, static_cast<float>(cover / scale)});
      }
    } else {
      // Linear: between the two source pixel centres around this pixel's centre.
      const double centre = (d + 0.5) * scale - 0.5;
      const int s0 = static_cast<int>(std::floor(centre));
      const double t = centre - s0;
      out.push_back({std::clamp(s0, 0, srcLen - 1), static_cast<float>(1 - t)});
      out.push_back({std::clamp(s0 + 1, 0, srcLen - 1), static_cast<float>(t)});
    }
  }
  return taps;
}

// Only the decoded 8-bit layouts are resampled; any other format is left alone.
bool Resizable(const Texture& t) {
  if (t.format != Texture::Format::RGBA32 && t.format != Texture::Format::RGB24) return false;
  if (t.width <= 0 || t.height <= 0) return false;
  return t.pixels.size() ==
         static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * static_cast<size_t>(t.Channels());
}

}  // namespace

Texture ResizeTexture(const Texture& source, float scaleFactor) {
  if (!std::isfinite(scaleFactor) || scaleFactor <= 0 || !Resizable(source)) return source;
  const int ch = source.Channels();
  const int sw = source.width, sh = source.height;
  const int dw = ScaledSide(sw, scaleFactor), dh = ScaledSide(sh, scaleFactor);

  // Rows first into a float buffer (dw × sh), then columns into the result.
  const auto across = Taps(sw, dw);
  std::vector<float> rows(static_cast<size_t>(dw) * sh * ch, 0.f);
  for (int y = 0; y < sh; ++y) {
    const unsigned char* src = &source.pixels[static_cast<size_t>(y) * sw * ch];
    float* dst = &rows[static_cast<size_t>(y) * dw * ch];
    for (int x = 0; x < dw; ++x)
      for (const Tap& tap : across[static_cast<size_t>(x)])
        for (int c = 0; c < ch; ++c) dst[x * ch + c] += tap.weight * src[tap.index * ch + c];
  }

  Texture out;
  out.name = source.name;
  out.format = source.format;
  out.width = dw;
  out.height = dh;
  out.pixels.resize(static_cast<size_t>(dw) * dh * ch);
  const auto down = Taps(sh, dh);
  std::vector<float> sum(static_cast<size_t>(dw) * ch);
  for (int y = 0; y < dh; ++y) {
    std::fill(sum.begin(), sum.end(), 0.f);
    for (const Tap& tap : down[static_cast<size_t>(y)]) {
      const float* src = &rows[static_cast<size_t>(tap.index) * dw * ch];
      for (size_t i = 0; i < sum.size(); ++i) sum[i] += tap.weight * src[i];
    }
    unsigned char* dst = &out.pixels[static_cast<size_t>(y) * dw * ch];
    for (size_t i = 0; i < sum.size(); ++i)
      dst[i] = static_cast<unsigned char>(std::clamp(std::lround(sum[i]), 0L, 255L));
  }
  return out;
}

}  // namespace platform
