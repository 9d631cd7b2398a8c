#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "world/sheets/edit/units/edit_text_binding.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

class ZRInputField;

namespace platform {
class GameObject;
class Slider;
class Text;
}  // namespace platform

namespace UI {

// The edit unit of a labelled value: the label ("title" in pair 0) and a slider whose position times 100, cut to a
// whole number, is the value ("value" in pair 1, decimal text from 0 to 100).
class UI_ContentsUnit_Character_Slider_Edit : public UI_ContentsUnit_Edit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Slider_Edit";
  static constexpr int kTitleLimit = 20;
  static constexpr float kMiddle = 0.5f;

  platform::Text* txtTitle = nullptr;
  platform::Text* txtSub = nullptr;
  ZRInputField* inptTitle = nullptr;
  platform::Slider* sldrStat = nullptr;
  platform::Text* txtStat = nullptr;
  platform::Text* txtCount = nullptr;
  platform::Text* txtCount2 = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  std::string Title() const override;
  void Set(std::shared_ptr<WorldCharacterComponent> data, int32_t category, const std::string& categoryTitle) override;
  void Unset() override;
  // The user moved the slider to position (0 to 1): the value is shown and written.
  void OnSliderMoved(float position);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  EditTextBinding title_;
};

}  // namespace UI
