#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/modes_controller.h"
#include "app/controls/zr_input_field.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A growing input over a backdrop with a live counter of its length and limit (widget text editing).
class UI_Contents_InputField_Bottom : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_InputField_Bottom";
  static constexpr float BOTTOM_BUTTON_HEIGHT = 60;

  platform::RectTransform* rtfInput = nullptr;
  ZRInputField* inputField = nullptr;
  UI::ModesController* modesController = nullptr;
  platform::RectTransform* rtfFrontBg = nullptr;
  platform::Text* txtCount = nullptr;
  // The web build's counter; never written here.
  platform::Text* txtCount_Web = nullptr;
  platform::GameObject* ojbBlockBg = nullptr;
  // Held for owners; the block raises neither.
  std::function<void(const std::string&)> onClickSubmit;
  std::function<void()> onClickGuide;
  float originOffsetMinY = 0;
  float originHeight = 0;

  ZRInputField* InputField() const { return inputField; }
  UI::ModesController* ModesController() const { return modesController; }
  void SetCharacterLimit(int count);
  void SetLineLimit(int line);
  void SetVerticalResizeMode();
  void SetBottomOffset(float value);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void ShowCount(const std::string& text);
};

}  // namespace UI
