#pragma once

#include "platform/scene/widgets.h"

namespace platform {

// A texture something draws into (a camera, a video player) rather than one decoded from a file. It holds pixels
// only once a camera has rendered into it (four channels a pixel, RGBA, rows from the top, whatever its format
// says); Release gives up its storage, after which it shows nothing.
struct RenderTexture : Texture {
  RenderTexture(int w, int h, int depthBits, Format colorFormat = Format::ARGB32, bool linearColor = false)
      : depth(depthBits), linear(linearColor) {
    width = w;
    height = h;
    format = colorFormat;
  }

  // Bits of the depth buffer (0, 16 or 24).
  int depth = 0;
  // Colour values stored as they are, not sRGB-encoded.
  bool linear = false;

  bool IsCreated() const { return created_; }
  void Release() {
    created_ = false;
    pixels.clear();
    pixels.shrink_to_fit();
  }

 private:
  bool created_ = true;
};

}  // namespace platform
