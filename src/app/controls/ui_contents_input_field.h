#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/modes_controller.h"
#include "app/controls/zr_input_field.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// The bottom bar for writing a comment, reply or post: a growing input, submit buttons, a disabled
// state with a guide button, and a keyboard follower.
class UI_Contents_InputField : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_InputField";
  // The input area's starting height.
  static constexpr float BOTTOM_BUTTON_HEIGHT = 60;
  // The tallest the input grows in vertical-resize mode.
  static constexpr float kMaxResizeHeight = 88.8f;
  // The background plate's right inset once it has taken the input's size.
  static constexpr float kFrontBgRightInset = 0.5002136f;

  platform::RectTransform* rtfInput = nullptr;
  ZRInputField* inputField = nullptr;
  ModesController* modesController = nullptr;
  std::vector<platform::Button*> btnSubmit;
  std::vector<platform::GameObject*> objSubmitOn;
  std::vector<platform::GameObject*> objSubmitOff;
  std::vector<platform::Text*> txtSubmit;
  platform::Button* btnGuide = nullptr;
  platform::RectTransform* rtfFrontBg = nullptr;
  platform::GameObject* objTouchBlock = nullptr;

  // Raised with the text as typed (blanks too); nothing happens while unset.
  std::function<void(const std::string&)> onClickSubmit;
  std::function<void()> onClickGuide;

  float originOffsetMinY = 0;
  float originHeight = 0;

  ZRInputField* InputField() const { return inputField; }
  void SetCharacterLimit(int count);
  void SetLineLimit(int line);
  void SetVerticalResizeMode();
  void SetBottomOffset(float value);
  void EnableInputField(bool active);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

  // Shared with the counter bar: the background plate takes the input's new size, then is pinned
  // across the input.
  static void FitFrontBg(platform::RectTransform& frontBg, platform::Vector2 size);
  // The input area both bars build: the native input with its wrapper, the plate behind its text.
  struct InputArea {
    platform::GameObject* input = nullptr;
    ZRInputField* field = nullptr;
    platform::RectTransform* frontBg = nullptr;
  };
  static InputArea BuildInputArea(platform::GameObject& parent);

 protected:
  void Awake() override;

 private:
  void OnClickSubmit();
};

}  // namespace UI
