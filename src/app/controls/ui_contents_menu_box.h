#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A small floating box of one, two or three text buttons. While it watches touches it reports a
// touch that lands outside its buttons; what the buttons do is bound by its owner.
class UI_Contents_MenuBox : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MenuBox";

  enum class eButtonType : int32_t { None = 0, Button_1 = 1, Button_2 = 2, Button_3 = 3 };

  platform::GameObject* obj1Button = nullptr;
  platform::Button* btn1Button = nullptr;
  platform::Text* txt1Button = nullptr;
  platform::GameObject* obj2Button = nullptr;
  platform::Button* btn2Button_1st = nullptr;
  platform::Button* btn2Button_2nd = nullptr;
  platform::Text* txt2Button_1st = nullptr;
  platform::Text* txt2Button_2nd = nullptr;
  platform::GameObject* obj3Button = nullptr;
  platform::Button* btn3Button_1st = nullptr;
  platform::Button* btn3Button_2nd = nullptr;
  platform::Button* btn3Button_3rd = nullptr;
  platform::Text* txt3Button_1st = nullptr;
  platform::Text* txt3Button_2nd = nullptr;
  platform::Text* txt3Button_3rd = nullptr;

  // Whether outside touches are watched (a template setting).
  bool checkTouch = false;
  // Raised with the selected element (null when the touch selected none).
  std::function<void(platform::GameObject*)> onSelectOutside;

  eButtonType ButtonType() const { return buttonType; }

  void Set_1ButtonType(const std::string& name);
  void Set_2ButtonType(const std::string& first, const std::string& second);
  void Set_3ButtonType(const std::string& first, const std::string& second, const std::string& third);
  void Set_1Button_Text(const std::string& name);
  void Set_2Button_1st_Text(const std::string& name);
  void Set_2Button_2st_Text(const std::string& name);
  void Set_2Button_Text(const std::string& first, const std::string& second);
  // Labels of the three-button group.
  void Set_2Button_Text(const std::string& first, const std::string& second, const std::string& third);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;

 private:
  bool IsOwnButton(const platform::GameObject* go) const;

  eButtonType buttonType = eButtonType::None;
};

}  // namespace UI
