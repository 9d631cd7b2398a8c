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

// Which source pixels make up each destination pixel along one axis, and how much each counts: the taps of
// destination pixel d are taps[first[d]] up to taps[first[d + 1]].
struct Tap {
  int index;
  float weight;
};
struct Taps {
  std::vector<Tap> taps;
  std::vector<size_t> first;
};

Taps TapsOf(int srcLen, int dstLen) {
  Taps out;
  out.first.reserve(static_cast<size_t>(dstLen) + 1);
  const double scale = static_cast<double>(srcLen) / dstLen;
  for (int d = 0; d < dstLen; ++d) {
    out.first.push_back(out.taps.size());
    if (scale >= 1) {
      // Box: the share of each source pixel inside the span [d, d + 1) maps onto.
      const double lo = d * scale, hi = (d + 1) * scale;
      for (int s = static_cast<int>(lo); s < srcLen && s < hi; ++s) {
        const double cover = std::min(hi, s + 1.0) - std::max(lo, static_cast<double>(s));
        if (cover > 0) out.taps.push_back({s, static_cast<float>(cover / scale)});
      }
    } else {
      // Linear: between the two source pixel centres around this pixel's centre.
      const double centre = (d + 0.5) * scale - 0.5;
      const int s0 = static_cast<int>(std::floor(centre));
      const double t = centre - s0;
      out.taps.push_back({std::clamp(s0, 0, srcLen - 1), static_cast<float>(1 - t)});
      out.taps.push_back({std::clamp(s0 + 1, 0, srcLen - 1), static_cast<float>(t)});
    }
  }
  out.first.push_back(out.taps.size());
  return out;
}

// The nearest byte, halves away from zero (as lround, without its call per channel).
unsigned char ToByte(float v) {
  const float within = v > 0 ? (v < 255 ? v : 255) : 0;
  return static_cast<unsigned char>(static_cast<int>(static_cast<double>(within) + 0.5));
}

// Each destination row sums source rows resampled across; a source row is resampled once, when the first
// destination row needs it, into a ring of as many rows as one destination row needs plus one (the rows a
// destination row needs only move forward), so no buffer the size of the picture is ever written. The channel
// count is a constant, so each pixel's sums stay in registers.
template <int ch>
void Resample(const Texture& source, Texture& out) {
  const int sw = source.width, dw = out.width, dh = out.height;
  const Taps across = TapsOf(sw, dw);
  const Taps down = TapsOf(source.height, dh);
  const size_t width = static_cast<size_t>(dw) * ch;

  size_t ringRows = 1;
  for (int y = 0; y < dh; ++y) ringRows = std::max(ringRows, down.first[y + 1] - down.first[y] + 1);
  std::vector<float> ring(ringRows * width);
  std::vector<int> held(ringRows, -1);
  auto resampled = [&](int row) -> const float* {
    const size_t slot = static_cast<size_t>(row) % ringRows;
    float* dst = &ring[slot * width];
    if (held[slot] == row) return dst;
    held[slot] = row;
    const unsigned char* src = &source.pixels[static_cast<size_t>(row) * sw * ch];
    for (int x = 0; x < dw; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (size_t t = across.first[x]; t < across.first[x + 1]; ++t) {
        const Tap tap = across.taps[t];
        const unsigned char* px = src + static_cast<size_t>(tap.index) * ch;
        r += tap.weight * px[0];
        g += tap.weight * px[1];
        b += tap.weight * px[2];
        if constexpr (ch == 4) a += tap.weight * px[3];
      }
      float* to = dst + static_cast<size_t>(x) * ch;
      to[0] = r;
      to[1] = g;
      to[2] = b;
      if constexpr (ch == 4) to[3] = a;
    }
    return dst;
  };

  std::vector<float> sum(width);
  for (int y = 0; y < dh; ++y) {
    std::fill(sum.begin(), sum.end(), 0.f);
    for (size_t t = down.first[y]; t < down.first[y + 1]; ++t) {
      const Tap tap = down.taps[t];
      const float* __restrict src = resampled(tap.index);
      float* __restrict to = sum.data();
      for (size_t i = 0; i < width; ++i) to[i] += tap.weight * src[i];
    }
    unsigned char* dst = &out.pixels[static_cast<size_t>(y) * width];
    for (size_t i = 0; i < width; ++i) dst[i] = ToByte(sum[i]);
  }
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
  Texture out;
  out.name = source.name;
  out.format = source.format;
  out.width = ScaledSide(source.width, scaleFactor);
  out.height = ScaledSide(source.height, scaleFactor);
  out.pixels.resize(static_cast<size_t>(out.width) * out.height * source.Channels());
  if (source.Channels() == 4)
    Resample<4>(source, out);
  else
    Resample<3>(source, out);
  return out;
}

}  // namespace platform
