#pragma once

#include <memory>
#include <span>

#include "platform/image/texture.h"
#include "platform/scene/camera.h"

// Renders cameras into a picture: the photo card's save and a test scene use it.
class CameraCapture {
 public:
  // The name of the render texture the several-camera form leaves set on its cameras.
  static constexpr const char* kCaptureTarget = "CaptureTarget";

  // Renders the camera into a new texture of (width × scale) × (height × scale) pixels, each cut to an integer:
  // RGBA when transparent, else RGB. The result holds exactly what a PNG of it holds. The camera gets its own
  // target texture back. None when the size is empty.
  static std::shared_ptr<platform::Texture> Capture(platform::Camera& camera, int width, int height, float scale,
                                                    bool isTransparent);
  // Renders every camera, in order, into one target: the first camera's own when it has exactly that size, else a
  // new one named kCaptureTarget that stays set on every camera (replacing an earlier capture target).
  static std::shared_ptr<platform::Texture> Capture(std::span<platform::Camera* const> cameras, int width, int height,
                                                    float scale, bool isTransparent);
};
