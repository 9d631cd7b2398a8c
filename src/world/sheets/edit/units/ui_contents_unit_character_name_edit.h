#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/sheets/edit/units/single_text_edit_unit.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace UI {

// The edit unit of the page's name ("name" in pair 0); valid once the name is not empty.
class UI_ContentsUnit_Character_Name_Edit : public SingleTextEditUnit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Name_Edit";
  static constexpr int kCharacterLimit = 20;

  ZRInputField* inpt = nullptr;
  platform::Text* txtCount = nullptr;

  UI_ContentsUnit_Character_Name_Edit();
  bool IsValid() const override { return !Value().empty(); }
  // The input's text.
  std::string Value() const { return Text(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  ZRInputField* Input() const override { return inpt; }
  std::vector<platform::Text*> Counters() const override { return {txtCount}; }
};

}  // namespace UI
