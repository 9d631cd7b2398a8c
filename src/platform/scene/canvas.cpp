/*
 * Answers where a canvas stands: its scale, its pixel height, the world position of its points and
 * the nearest canvas above an object.
 */
#include "platform/scene/canvas.h"

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/view_template.h"

namespace platform {

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  return scaler ? scaler->scaleFactor() : 1.f;
}

float Canvas::pixelHeight() const {
  Runtime* runtime = Runtime::TryInstance();
  return runtime ? static_cast<float>(runtime->device().ScreenHeight()) : 0.f;
}

Vector3 Canvas::CanvasToWorld(Vector2 point) const {
  const Rect area = transform().worldRect();
  // Also catches an empty canvas, whose height would otherwise be divided by.
  if (!drawnByCamera() || area.height <= 0) {
    const Vector2 pixels = (point - area.min()) * scaleFactor();
    return {pixels.x, pixels.y, 0};
  }
  // A canvas 1000 high under a size of 5 gives 0.01 world units per canvas unit.
  const float unitsPerCanvasUnit = 2 * worldCamera->orthographicSize / area.height;
  const Vector2 world = (point - area.center()) * unitsPerCanvasUnit;
  return {world.x, world.y, 0};
}

Canvas* Canvas::Of(const GameObject& go) {
  for (const GameObject* g = &go; g; g = g->parent())
    if (Canvas* canvas = g->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

}  // namespace platform
