#pragma once

#include "platform/scene/component.h"
#include "platform/scene/input.h"
#include "platform/scene/math.h"
#include "writing/editor/legacy/ui_contents_crop_image.h"

namespace platform {
class CanvasScaler;
}

namespace UI {

enum class eCornerSide { LeftTop = 0, LeftBottom = 1, RightTop = 2, RightBottom = 3 };

// One corner of a crop rectangle: a drag moves the corner's two insets, at the widget's ratio, never past the
// picture's edges and never below the ratio's smallest size.
class CropAreaHandle : public platform::Component, public platform::DragHandler {
 public:
  platform::CanvasScaler* _canvasScaler = nullptr;
  platform::Vector2 _delta{};
  platform::Vector2 _startValue{};
  platform::RectTransform* targetTransform = nullptr;
  eCornerSide cornerSide = eCornerSide::LeftTop;
  UI_Contents_Crop_Image* rootUI = nullptr;
  platform::RectTransform* rtRootUI = nullptr;
  // Despite the names, the smallest width and height the rectangle may take.
  int maxWidth = 100;
  int maxHeight = 100;

  void OnBeginDrag(const platform::PointerEventData& e) override;
  void OnDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  bool Ready() const { return enabled() && targetTransform && rtRootUI; }
  bool IsLeft() const { return cornerSide == eCornerSide::LeftTop || cornerSide == eCornerSide::LeftBottom; }
  bool IsTop() const { return cornerSide == eCornerSide::LeftTop || cornerSide == eCornerSide::RightTop; }
  float Left() const { return targetTransform->offsetMin().x; }
  float Bottom() const { return targetTransform->offsetMin().y; }
  float Right() const { return targetTransform->offsetMax().x; }
  float Top() const { return targetTransform->offsetMax().y; }
  platform::Vector2 CornerValue() const;
  platform::Vector2 Bound(platform::Vector2 m) const;
  float GetDeltaY(float dx) const;
  float GetDeltaX(float dy) const;
  void ApplyCornerValue();
};

}  // namespace UI
