#pragma once

#include "platform/runtime/disposable.h"
#include "platform/scene/component.h"

// Forces the full-screen resolution the UI is made for, and clears the whole target of its camera to opaque black
// before each culling pass, so that nothing is left where the camera does not draw.
class CameraResolution : public platform::Component {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  void UpdateResolution();

 protected:
  void Start() override { UpdateResolution(); }
  void OnEnable() override;
  void OnDisable() override { preCull_.Dispose(); }

 private:
  platform::Disposable preCull_;
};
