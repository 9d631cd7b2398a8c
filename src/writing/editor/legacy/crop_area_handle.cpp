/*
 * Turns drags of one corner into new insets for the crop rectangle. A drag begins by storing the
 * corner's insets in _startValue; each movement then goes through Bound, gets its smaller axis
 * from the larger one, is scaled to canvas units and is added to _delta. ApplyCornerValue works
 * from the sum of the two and writes the rectangle. Left and bottom insets are positive inside the
 * picture, right and top ones negative, which is why the signs differ from corner to corner.
 */
#include "writing/editor/legacy/crop_area_handle.h"

#include <algorithm>
#include <cmath>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/view_template.h"

namespace UI {
namespace {

// The search starts at the object itself, so the nearest scaler wins; null when there is none up
// to the root.
platform::CanvasScaler* ScalerAbove(platform::GameObject* go) {
  for (; go; go = go->parent())
    if (auto* scaler = go->GetComponent<platform::CanvasScaler>()) return scaler;
  return nullptr;
}

// Height over width of the ratio, which turns a horizontal movement into the vertical one that keeps it.
float HeightPerWidth(eTextureRatio ratio) {
  switch (ratio) {
    case eTextureRatio::x23:
      return 1.5f;
    case eTextureRatio::x32:
      return 2.0f / 3.0f;
    case eTextureRatio::x34:
      return 4.0f / 3.0f;
    case eTextureRatio::x11:
      break;
  }
  return 1;
}

}  // namespace

void CropAreaHandle::Start() {
  if (!targetTransform) {
    // Disabling makes Ready false, so the drag methods return before they touch the missing
    // rectangle.
    SetEnabled(false);
    return;
  }
  _canvasScaler = ScalerAbove(&gameObject());
  if (rootUI) rtRootUI = &rootUI->transform();
  // The ratio is read once, here, so rootUI and its TextureRatio must be set before the handle
  // starts.
  const platform::Vector2 smallest =
      UI_Contents_Crop_Image::SmallestSize(rootUI ? rootUI->TextureRatio : eTextureRatio::x11);
  maxWidth = static_cast<int>(smallest.x);
  maxHeight = static_cast<int>(smallest.y);
}

platform::Vector2 CropAreaHandle::CornerValue() const {
  return {IsLeft() ? Left() : Right(), IsTop() ? Top() : Bottom()};
}

void CropAreaHandle::OnBeginDrag(const platform::PointerEventData&) {
  if (!Ready()) return;
  _startValue = CornerValue();
  _delta = {0, 0};
}

// Limits a movement that leads away from the rectangle; one that leads inward passes unchanged.
// The larger axis decides the direction, and x is tested before y.
platform::Vector2 CropAreaHandle::Bound(platform::Vector2 m) const {
  const float sx = _startValue.x + _delta.x;
  const float sy = _startValue.y + _delta.y;
  const bool xLarger = std::abs(m.x) >= std::abs(m.y);
  const bool outward = xLarger ? (IsLeft() ? m.x < 0 : m.x > 0) : (IsTop() ? m.y > 0 : m.y < 0);
  if (!outward) return m;
  const float horizontal = IsLeft() ? Left() : Right();
  const float vertical = IsTop() ? Top() : Bottom();
  // With either inset at 0 the corner already touches an edge, so no outward movement is let
  // through.
  if (horizontal == 0 || vertical == 0) return {0, 0};
  const bool xInward = IsLeft() ? horizontal > 0 : horizontal < 0;
  const bool xCrosses = IsLeft() ? m.x + sx < 0 : m.x + sx > 0;
  // The movement would carry the inset past 0, so it is cut to what remains. For LeftTop with sx
  // at 30 and m.x at -50 the result is {-30, 30}.
  if (xInward && xCrosses) {
    switch (cornerSide) {
      case eCornerSide::LeftTop:
      case eCornerSide::RightBottom:
        return {-sx, sx};
      case eCornerSide::LeftBottom:
      case eCornerSide::RightTop:
        return {-sx, -sx};
    }
  }
  const bool yInward = IsTop() ? vertical < 0 : vertical > 0;
  const bool yCrosses = IsTop() ? m.y + sy > 0 : m.y + sy < 0;
  if (yInward && yCrosses) {
    switch (cornerSide) {
      case eCornerSide::LeftTop:
      case eCornerSide::RightBottom:
        return {sy, -sy};
      case eCornerSide::LeftBottom:
      case eCornerSide::RightTop:
        return {-sy, -sy};
    }
  }
  return m;
}

// Gives the vertical movement that goes with a horizontal one. Its sign follows the corner's
// diagonal: LeftBottom and RightTop move both axes the same way, the other two opposite ways. At
// x23 a LeftBottom dx of 10 gives 15.
float CropAreaHandle::GetDeltaY(float dx) const {
  const float sx = _startValue.x + _delta.x;
  float dy = 0;
  switch (cornerSide) {
    case eCornerSide::LeftTop:
      dy = Left() > 0 ? -dx : 0;
      break;
    case eCornerSide::LeftBottom:
      dy = sx > 0 ? dx : 0;
      break;
    case eCornerSide::RightTop:
      dy = sx < 0 ? dx : 0;
      break;
    case eCornerSide::RightBottom:
      dy = sx < 0 ? -dx : 0;
      break;
  }
  return dy * HeightPerWidth(rootUI ? rootUI->TextureRatio : eTextureRatio::x11);
}

// The inverse of GetDeltaY, dividing by the same factor: at x23 a LeftBottom dy of 15 gives 10.
float CropAreaHandle::GetDeltaX(float dy) const {
  const float sy = _startValue.y + _delta.y;
  float dx = 0;
  switch (cornerSide) {
    case eCornerSide::LeftTop:
      dx = sy < 0 ? -dy : 0;
      break;
    case eCornerSide::LeftBottom:
      dx = sy > 0 ? dy : 0;
      break;
    case eCornerSide::RightTop:
      dx = sy < 0 ? dy : 0;
      break;
    case eCornerSide::RightBottom:
      dx = sy > 0 ? -dy : 0;
      break;
  }
  return dx / HeightPerWidth(rootUI ? rootUI->TextureRatio : eTextureRatio::x11);
}

void CropAreaHandle::OnDrag(const platform::PointerEventData& e) {
  if (!Ready()) return;
  platform::Vector2 m = Bound(e.delta);
  if (std::abs(m.x) >= std::abs(m.y))
    m.y = GetDeltaY(m.x);
  else
    m.x = GetDeltaX(m.y);
  if (_canvasScaler) {
    platform::Runtime* runtime = platform::Runtime::TryInstance();
    const float screenHeight = runtime ? static_cast<float>(runtime->device().ScreenHeight()) : 0;
    // Pointer movement is in screen pixels. With a reference height of 1920 on a screen of 960, 10
    // pixels become 20 units. An unknown screen height leaves it unscaled.
    if (screenHeight > 0) m = m * (_canvasScaler->referenceResolution.y / screenHeight);
  }
  _delta = _delta + m;
  ApplyCornerValue();
}

void CropAreaHandle::OnEndDrag(const platform::PointerEventData&) {
  if (!Ready()) return;
  ApplyCornerValue();
  _delta = {0, 0};
}

// Reads the opposite insets as they stand, so the limits follow whatever the other handles have
// set.
void CropAreaHandle::ApplyCornerValue() {
  const float sx = _startValue.x + _delta.x;
  const float sy = _startValue.y + _delta.y;
  const platform::Rect root = rtRootUI->rect();
  // The proposed insets, kept on the picture and at the smallest size.
  const float L = sx < 0 ? 0 : std::min(sx, root.width + Right() - static_cast<float>(maxWidth));
  // With a root 400 wide, Left at 100 and maxWidth at 100, R can go no lower than -200, which
  // leaves exactly 100.
  const float R = sx > 0 ? 0 : std::max(sx, Left() + static_cast<float>(maxWidth) - root.width);
  const float B = sy < 0 ? 0 : std::min(sy, root.height + Top() - static_cast<float>(maxHeight));
  const float T = sy > 0 ? 0 : std::max(sy, Bottom() + static_cast<float>(maxHeight) - root.height);
  platform::Vector2 min = targetTransform->offsetMin();
  platform::Vector2 max = targetTransform->offsetMax();
  // What one axis overshoots past its edge is added to the other. For LeftTop an sy of 5 makes T 0
  // and puts min.x at L + 5.
  switch (cornerSide) {
    case eCornerSide::LeftTop:
      min.x = T == 0 ? L + sy : L;
      max.y = L == 0 ? T + sx : T;
      break;
    case eCornerSide::LeftBottom:
      min.x = B == 0 ? L - sy : L;
      min.y = L == 0 ? B - sx : B;
      break;
    case eCornerSide::RightTop:
      max.x = T == 0 ? R - sy : R;
      max.y = R == 0 ? T - sx : T;
      break;
    case eCornerSide::RightBottom:
      min.y = R == 0 ? B + sx : B;
      max.x = B == 0 ? R + sy : R;
      break;
  }
  targetTransform->SetOffsetMin(min);
  targetTransform->SetOffsetMax(max);
}

}  // namespace UI
