/*
 * Keeps an input field clear of the software keyboard during an edit. The start of an edit, a
 * keyboard report and a size change each lead to ResizeStep, which measures the field through
 * AbsoluteBottom and shifts its anchored position by the distance still missing. OnBeginEdit has
 * to store the resting position before the first shift, since OnEndEdit puts back exactly that
 * value.
 */
#include "app/controls/modes_controller.h"

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/software_keyboard.h"

namespace UI {

void ModesController::Awake() {
  platform::SoftwareKeyboard& keyboard = platform::Runtime::Instance().keyboard();
  // The subscription below brings later reports, so a keyboard that is already up is read here.
  keyboardHeight = keyboard.height();
  keyboard.OnHeightChanged().Subscribe(lifetime(), [this](int height) { OnKeyboardHeightChanged(height); });
  if (!resizeVerticalInputField) return;
  resizeVerticalInputField->OnBeginEdit().Subscribe(lifetime(), [this] { OnBeginEdit(); });
  resizeVerticalInputField->OnSizeChanged().Subscribe(
      lifetime(), [this](platform::Vector2 size) { OnResizeVerticalSizeChanged(size); });
  resizeVerticalInputField->OnEndEdit().Subscribe(
      lifetime(), [this](const std::string& text, platform::EndEditReason reason) { OnEndEdit(text, reason); });
}

void ModesController::OnBeginEdit() {
  if (!resizeVerticalInputField) return;
  originalResizeVerticalPosition = resizeVerticalInputField->transform().anchoredPosition;
  ResizeStep();
}

void ModesController::OnKeyboardHeightChanged(int height) {
  keyboardHeight = height;
  ResizeStep();
  if (onKeyboardHeightChanged) onKeyboardHeightChanged(height);
}

void ModesController::OnResizeVerticalSizeChanged(platform::Vector2 size) {
  // The listener hears of a size change only when the field is focused and could be measured.
  if (ResizeStep() && onResizeVerticalSizeChanged) onResizeVerticalSizeChanged(size);
}

void ModesController::OnEndEdit(const std::string& text, platform::EndEditReason reason) {
  if (resizeVerticalInputField) resizeVerticalInputField->transform().anchoredPosition = originalResizeVerticalPosition;
  if (onResizeVerticalEndEdit) onResizeVerticalEndEdit(text, reason);
}

platform::Canvas* ModesController::CurrentCanvas() const {
  if (canvas) return canvas;
  return resizeVerticalInputField ? platform::Canvas::Of(resizeVerticalInputField->gameObject()) : nullptr;
}

std::optional<float> ModesController::AbsoluteBottom() const {
  platform::Canvas* on = CurrentCanvas();
  if (!resizeVerticalInputField || !on) return std::nullopt;
  const float scale = on->scaleFactor();
  const platform::Vector3 corner = on->CanvasToWorld(resizeVerticalInputField->transform().worldRect().min());
  float share = 0;
  if (on->drawnByCamera()) {
    const float size = on->worldCamera->orthographicSize;
    if (size <= 0) return std::nullopt;
    // World y is taken to run from -size to +size: with size 6, a corner at -3 gives (-3 + 6) / 12
    // = 0.25.
    share = (corner.y + size) / (2 * size);
  } else {
    const float screenHeight = static_cast<float>(platform::Runtime::Instance().device().ScreenHeight());
    if (screenHeight <= 0) return std::nullopt;
    share = corner.y / screenHeight;
  }
  if (scale <= 0) return std::nullopt;
  // A share of 0.25 on 1200 pixels at scale 0.5 is 600 canvas units.
  return share * on->pixelHeight() / scale;
}

bool ModesController::ResizeStep() {
  if (!resizeVerticalInputField || !resizeVerticalInputField->isFocused()) return false;
  platform::Canvas* on = CurrentCanvas();
  const std::optional<float> bottom = AbsoluteBottom();
  if (!on || !bottom) return false;
  platform::Vector2& position = resizeVerticalInputField->transform().anchoredPosition;
  // Adds target minus current bottom, so a repeated step at the target moves nothing. With offset
  // 20, bar 100, a 400 pixel keyboard and scale 0.5 the target is 920; a bottom at 20 moves up by
  // 900.
  position.y =
      position.y + offsetHeight + BottomBarHeight + static_cast<float>(keyboardHeight) / on->scaleFactor() - *bottom;
  return true;
}

}  // namespace UI
