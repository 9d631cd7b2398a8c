/*
 * Gives a camera two separate paths. While enabled it is called by the scene's draw event and only
 * raises its pre-cull event and records clears, whereas Render writes pixels into the target
 * texture at once. Both read the same clear flags and background colour.
 */
#include "platform/scene/camera.h"

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/canvas.h"
#include "platform/scene/canvas_raster.h"
#include "platform/scene/scene.h"

namespace platform {

int Camera::pixelWidth() const {
  if (targetTexture) return targetTexture->width;
  Runtime* rt = Runtime::TryInstance();
  return rt ? rt->device().ScreenWidth() : 0;
}

int Camera::pixelHeight() const {
  if (targetTexture) return targetTexture->height;
  Runtime* rt = Runtime::TryInstance();
  return rt ? rt->device().ScreenHeight() : 0;
}

// With a 1000 × 2000 target and a size of 10, one unit is 2000 / 20 = 100 pixels, so (5, 10) lands
// on (1000, 2000). The depth passes through unchanged.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const float width = static_cast<float>(pixelWidth());
  const float height = static_cast<float>(pixelHeight());
  // A camera that sees nothing puts every point at the centre rather than dividing by zero.
  const float pixelsPerUnit = orthographicSize > 0 ? height / (2 * orthographicSize) : 0.f;
  return {width / 2 + world.x * pixelsPerUnit, height / 2 + world.y * pixelsPerUnit, world.z};
}

namespace {

// Collects parents before children, which becomes the drawing order. An inactive object hides its
// whole subtree, while a disabled canvas is only left out itself and its children are still
// searched.
void CanvasesOf(const Camera& camera, const GameObject& go, std::vector<const Canvas*>& out) {
  if (!go.activeSelf()) return;
  if (auto* canvas = go.GetComponent<Canvas>();
      canvas && canvas->enabled() && canvas->drawnByCamera() && canvas->worldCamera == &camera)
    out.push_back(canvas);
  for (size_t i = 0; i < go.childCount(); ++i) CanvasesOf(camera, *go.child(i), out);
}

}  // namespace

void Camera::Render() {
  Texture* target = targetTexture.get();
  Runtime* rt = Runtime::TryInstance();
  if (!target || !rt || target->width <= 0 || target->height <= 0) return;
  // What a camera draws into keeps four channels a pixel.
  const size_t bytes = static_cast<size_t>(target->width) * static_cast<size_t>(target->height) * 4;
  if (target->pixels.size() != bytes) target->pixels.assign(bytes, 0);
  // The other flags keep the pixels of the previous render.
  if (clearFlags == CameraClearFlags::Skybox || clearFlags == CameraClearFlags::SolidColor)
    ClearPixels(*target, backgroundColor);
  std::vector<const Canvas*> canvases;
  CanvasesOf(*this, rt->scene().root(), canvases);
  for (const Canvas* canvas : canvases)
    RasterTree(canvas->gameObject(), canvas->gameObject().transform().worldRect(), *target, CaptureGlyphs());
}

void Camera::Clear(bool depth, bool color, Color value) { clears_.push_back({depth, color, value}); }

void Camera::OnEnable() {
  Runtime* rt = Runtime::TryInstance();
  if (!rt) return;
  // The pass ends by its handle in OnDisable, or by itself once this component is gone.
  pass_ = rt->scene().onDrawCameras().SubscribeUntil(Ref(), [this] { Draw(); });
}

void Camera::OnDisable() { pass_.Dispose(); }

void Camera::Draw() {
  // Emptied before the event, so that clears made by pre-cull handlers are kept and come first.
  // The pass is counted even when a handler then switches the camera off.
  clears_.clear();
  ++passes_;
  onPreCull_.OnNext(*this);
  // A pre-cull handler may have switched the camera off; a camera that is off draws nothing.
  if (!isActiveAndEnabled()) return;
  switch (clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
      Clear(true, true, backgroundColor);
      break;
    case CameraClearFlags::Depth:
      Clear(true, false, backgroundColor);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
}

}  // namespace platform
