#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {
class AspectRatioFitter;
class Image;
}  // namespace platform

// Sizes a picture at its own aspect ratio against the box its element had when it was set up (times
// reducedSize): covering the box, overflowing it one way; by the box's height; or fitting inside the parent.
// The picture is the element's sprite image or raw image; without one, or without anything to show in it, the
// fitting operations leave the element alone. A fitting marks the layout the element sits in, which the scene
// rebuilds at the end of the frame.
class ImageAspectRatioFitter : public platform::Component {
 public:
  platform::AspectRatioFitter* fitter = nullptr;
  // The picture element: a sprite image or a raw image; found on the element when not set.
  platform::Component* img = nullptr;
  // The same element when it is a sprite image.
  platform::Image* image = nullptr;

  // The box becomes the element's size now times reducedSize.
  void Initialize(float reducedSize);
  // The element takes the box's size and keeps it.
  void SetDefaultRatio();
  // Covers the box.
  void SetAspectRatioFitter();
  // As high as the box, as wide as the picture's ratio makes it.
  void SetAspectRatioFitter_HeightControlsWidth();
  // Fits inside the parent.
  void SetAspectRatioFitter_FitInParent();

  platform::Vector2 OriginSize() const { return originSize; }
  float OriginRatio() const { return originRatio; }

 protected:
  void Awake() override { EnsureInitialized(); }

 private:
  struct Picture {
    float width = 0, height = 0;
  };
  void EnsureInitialized();
  // The picture's size in pixels once the element shows it at that size; nothing when there is no picture to
  // fit (no element, nothing shown in it, or a side of 0).
  bool ShowAtNativeSize(Picture& picture);

  platform::Vector2 originSize{};
  float originRatio = 0;
  bool isInitialized = false;
};
