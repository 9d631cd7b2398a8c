#include "app/behaviours/pixel_perfect_camera.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"

void PixelPerfectCamera::OnEnable() {
  // Frame hooks run after the components' updates: the camera is sized for what they did this frame.
  lateStep_ = platform::Runtime::Instance().AddFrameHook(platform::BindToOwner(Ref(), [this] { LateUpdate(); }));
}

void PixelPerfectCamera::LateUpdate() {
  auto* camera = gameObject().GetComponent<platform::Camera>();
  if (!camera || !camera->orthographic) return;
  // No pixels per unit gives no size at all; the camera keeps the one it has.
  if (assetsPixelsPerUnit <= 0) return;
  const int w = camera->pixelWidth();
  const int h = camera->pixelHeight();
  const int byHeight = referenceResolution.y != 0 ? h / referenceResolution.y : 0;
  const int byWidth = referenceResolution.x != 0 ? w / referenceResolution.x : 0;
  const int scale = std::max(1, std::min(byHeight, byWidth));
  camera->orthographicSize = static_cast<float>(h) * 0.5f / static_cast<float>(scale * assetsPixelsPerUnit);
}
