#pragma once

#include "platform/scene/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

// The surface a UI tree is drawn on: straight onto the screen (overlay), or by a camera in front of it.
// Canvas coordinates are those of RectTransform::worldRect; world space is screen pixels for an overlay
// canvas and the camera's view for a camera canvas, whose height then spans twice the camera's
// orthographic size around the camera at the world origin.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Not owned. A camera canvas without a camera is drawn as an overlay.
  Camera* worldCamera = nullptr;

  bool drawnByCamera() const { return renderMode == RenderMode::ScreenSpaceCamera && worldCamera != nullptr; }
  // Pixels per canvas unit: the canvas scaler's on this object, else 1.
  float scaleFactor() const;
  // The height in pixels of what the canvas is drawn on: the screen.
  float pixelHeight() const;
  // Where a point in canvas coordinates lies in world space.
  Vector3 CanvasToWorld(Vector2 point) const;

  // The canvas at go or nearest above it; none when the object is on no canvas.
  static Canvas* Of(const GameObject& go);
};

}  // namespace platform
