/*
 * Sets the fixed resolution and hooks the black clear to the camera's pre-cull event; the
 * subscription is kept so that disabling the component can end it.
 */
#include "app/behaviours/camera_resolution.h"

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"

void CameraResolution::UpdateResolution() {
  platform::Runtime::Instance().device().SetResolution(kWidth, kHeight, true);
}

void CameraResolution::OnEnable() {
  auto* camera = gameObject().GetComponent<platform::Camera>();
  if (!camera) return;
  preCull_ = camera->onPreCull().SubscribeUntil(Ref(), [](platform::Camera& cam) {
    cam.Clear(true, true, platform::Color{0, 0, 0, 1});
  });
}
