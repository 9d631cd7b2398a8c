#pragma once

namespace UI {

// A web-view page whose native surface can be frozen to a still picture of itself, so that a
// popup shows above it, and brought back afterwards.
class IWebSurfaceParking {
 public:
  virtual ~IWebSurfaceParking() = default;
  virtual void SetWebviewBackBuffer() = 0;
  virtual void UnsetWebviewBuffer() = 0;
};

}  // namespace UI
