#include "platform/scene/camera.h"

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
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

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const float width = static_cast<float>(pixelWidth());
  const float height = static_cast<float>(pixelHeight());
  // A camera that sees nothing puts every point at the centre rather than dividing by zero.
  const float pixelsPerUnit = orthographicSize > 0 ? height / (2 * orthographicSize) : 0.f;
  return {width / 2 + world.x * pixelsPerUnit, height / 2 + world.y * pixelsPerUnit, world.z};
}

void Camera::Clear(bool depth, bool color, Color value) { clears_.push_back({depth, color, value}); }

void Camera::OnEnable() {
  Runtime* rt = Runtime::TryInstance();
  if (!rt) return;
  pass_ = rt->scene().onDrawCameras().SubscribeUntil(Ref(), [this] { Draw(); });
}

void Camera::OnDisable() { pass_.Dispose(); }

void Camera::Draw() {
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
