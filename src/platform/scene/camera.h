#pragma once

#include <memory>
#include <vector>

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

namespace platform {

// What a camera clears its target to when it starts drawing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// The camera that draws a canvas or the scene. With a target texture it draws into that texture,
// else onto the screen. While enabled it takes part in the scene's drawing once a frame, after the
// frame's updates: it raises its pre-cull event, then clears its target as its clear flags say.
// Nothing is rasterised here; the clears of the last pass are kept so that they can be read.
class Camera : public Component {
 public:
  struct ClearCall {
    bool depth = false;
    bool color = false;
    Color value;
    friend bool operator==(const ClearCall&, const ClearCall&) = default;
  };

  bool orthographic = true;
  // Half the height of the view in world units.
  float orthographicSize = 5;
  std::shared_ptr<Texture> targetTexture;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  // The colour of a solid-colour clear (the sky here, which is not drawn).
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0};

  // The size of what it draws into: the target texture, else the screen.
  int pixelWidth() const;
  int pixelHeight() const;
  // Where a world point lies on what the camera draws into, in pixels from its bottom-left corner.
  // The camera stands at the world origin and looks straight on; the view is orthographic.
  Vector3 WorldToScreenPoint(Vector3 world) const;

  // Raised before each culling pass, with the camera.
  Subject<Camera&>& onPreCull() { return onPreCull_; }
  // Draws now into the target texture (kept four channels a pixel, RGBA): clears it as the clear flags say,
  // then rasterises every active camera canvas this camera draws, each canvas's rectangle filling the target. A
  // camera without a target draws nothing.
  void Render();
  // Clears the target now (depth, colour or both).
  void Clear(bool depth, bool color, Color value);
  // The clears of the last pass, in order, and how many passes it has drawn.
  const std::vector<ClearCall>& clears() const { return clears_; }
  int passes() const { return passes_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw();

  Subject<Camera&> onPreCull_;
  Disposable pass_;
  std::vector<ClearCall> clears_;
  int passes_ = 0;
};

}  // namespace platform
