#include "app/behaviours/mouse_drag_behaviour.h"

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/view_template.h"

namespace {

// The screen in the element's units: the rectangle of the canvas it is drawn on, or the device's pixels when it is
// on no scaled canvas.
platform::Rect ScreenOf(const platform::GameObject& go) {
  for (const platform::GameObject* g = &go; g; g = g->parent())
    if (g->GetComponent<platform::CanvasScaler>()) return g->transform().worldRect();
  auto& device = platform::Runtime::Instance().device();
  return {0, 0, static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
}

}  // namespace

void MouseDragBehaviour::OnBeginDrag(const platform::PointerEventData& e) { lastMousePosition = e.position; }

void MouseDragBehaviour::OnDrag(const platform::PointerEventData& e) {
  auto& rt = transform();
  const platform::Vector2 before = rt.anchoredPosition;
  rt.anchoredPosition = before + (e.position - lastMousePosition);
  if (!OnScreen()) rt.anchoredPosition = before;
  lastMousePosition = e.position;
}

bool MouseDragBehaviour::OnScreen() const {
  const platform::Rect screen = ScreenOf(gameObject());
  const platform::Rect r = transform().worldRect();
  const platform::Vector2 corners[] = {r.min(), {r.x + r.width, r.y}, {r.x, r.y + r.height}, r.max()};
  for (platform::Vector2 c : corners) {
    // The far edges themselves are off the screen.
    if (c.x < screen.x || c.x >= screen.x + screen.width) return false;
    if (c.y < screen.y || c.y >= screen.y + screen.height) return false;
  }
  return true;
}
