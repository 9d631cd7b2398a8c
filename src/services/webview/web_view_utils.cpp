#include "services/webview/web_view_utils.h"

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/canvas.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"

namespace {

// A camera canvas's round trip to world space and back lands a hair off whole pixels.
constexpr float kPixelSlack = 1e-3f;

int ToPixel(float value) { return static_cast<int>(value + (value >= 0 ? kPixelSlack : -kPixelSlack)); }

// A point of the canvas as a point of the screen, y up from the bottom edge.
platform::Vector3 ToScreen(const platform::Canvas* canvas, platform::Vector2 point) {
  if (!canvas) return {point.x, point.y, 0};
  const platform::Vector3 world = canvas->CanvasToWorld(point);
  return canvas->drawnByCamera() ? canvas->worldCamera->WorldToScreenPoint(world) : world;
}

}  // namespace

WebViewUtils::Margins WebViewUtils::ToMargins(const platform::RectTransform& rect) {
  const platform::Rect area = rect.worldRect();
  const platform::Canvas* canvas = platform::Canvas::Of(rect.gameObject());
  const platform::Vector3 topLeft = ToScreen(canvas, {area.x, area.y + area.height});
  const platform::Vector3 bottomRight = ToScreen(canvas, {area.x + area.width, area.y});
  platform::Device& device = platform::Runtime::Instance().device();
  const int left = ToPixel(topLeft.x);
  const int top = ToPixel(topLeft.y);
  const int right = ToPixel(bottomRight.x);
  const int bottom = ToPixel(bottomRight.y);
  return {left, device.ScreenHeight() - top, device.ScreenWidth() - right, bottom};
}
