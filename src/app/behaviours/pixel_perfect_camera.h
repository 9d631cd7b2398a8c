#pragma once

#include "platform/runtime/disposable.h"
#include "platform/scene/component.h"

// Sets the orthographic camera on its object to whole-number pixel scaling, after every frame's updates while
// enabled: the largest whole scale of the reference resolution that fits the camera's target (at least 1).
class PixelPerfectCamera : public platform::Component {
 public:
  struct Resolution {
    int x = 0;
    int y = 0;
  };

  int assetsPixelsPerUnit = 100;
  Resolution referenceResolution{375, 667};

 protected:
  void OnEnable() override;
  void OnDisable() override { lateStep_.Dispose(); }

 private:
  void LateUpdate();

  platform::Disposable lateStep_;
};
