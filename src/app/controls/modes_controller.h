#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/canvas.h"
#include "platform/scene/component.h"
#include "platform/scene/input/native_input_field.h"

namespace UI {

// The keyboard follower of the input bars: while its input is being edited it lifts the input so that
// the input's bottom sits offsetHeight + BottomBarHeight above the top of the software keyboard, and it
// puts the input back where it was when the edit ends.
class ModesController : public platform::Component {
 public:
  platform::NativeInputField* resizeVerticalInputField = nullptr;
  // Added to the lift; a template value.
  float offsetHeight = 0;
  // The height of whatever bar sits under the input; set by the owner.
  float BottomBarHeight = 0;
  // The canvas the input lives in; the nearest one above the input when not set.
  platform::Canvas* canvas = nullptr;
  platform::Vector2 originalResizeVerticalPosition;
  // The last reported keyboard height, in pixels.
  int keyboardHeight = 0;

  std::function<void(int)> onKeyboardHeightChanged;
  std::function<void(platform::Vector2)> onResizeVerticalSizeChanged;
  std::function<void(const std::string&, platform::EndEditReason)> onResizeVerticalEndEdit;

  void OnBeginEdit();
  void OnKeyboardHeightChanged(int height);
  void OnResizeVerticalSizeChanged(platform::Vector2 size);
  void OnEndEdit(const std::string& text, platform::EndEditReason reason);

  // The input's bottom edge in canvas units above the bottom of the screen; none without a canvas to
  // measure on.
  std::optional<float> AbsoluteBottom() const;

 protected:
  void Awake() override;

 private:
  platform::Canvas* CurrentCanvas() const;
  // Moves the input above the keyboard while it is being edited; false when it did not move.
  bool ResizeStep();
};

}  // namespace UI
