#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/sheets/edit/units/growing_text_box.h"
#include "world/sheets/edit/units/single_text_edit_unit.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace UI {

// The edit unit of a free text ("content" in pair 0), whose box grows with the text's lines.
class UI_ContentsUnit_Character_Text_Edit : public SingleTextEditUnit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Text_Edit";
  static constexpr int kCharacterLimit = 1000;

  ZRInputField* inptContents = nullptr;
  platform::RectTransform* rtInptRoot = nullptr;
  platform::Text* txtCount1 = nullptr;
  platform::Text* txtCount2 = nullptr;

  UI_ContentsUnit_Character_Text_Edit();
  void InitAfterCreation(IGameUI* iGameUI) override;
  // Applies the growing box's sizing once.
  void UpdateSize();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override { UpdateSize(); }
  ZRInputField* Input() const override { return inptContents; }
  std::vector<platform::Text*> Counters() const override { return {txtCount1, txtCount2}; }

 private:
  GrowingTextBox box_;
};

}  // namespace UI
