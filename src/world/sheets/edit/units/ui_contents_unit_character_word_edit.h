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

// The edit unit of the one-line introduction ("intro" in pair 0); valid once it is not empty. Its title line is the
// record's title formatted with the category's name.
class UI_ContentsUnit_Character_Word_Edit : public SingleTextEditUnit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Word_Edit";
  static constexpr int kCharacterLimit = 50;

  ZRInputField* inpt = nullptr;
  platform::Text* txtCount = nullptr;

  UI_ContentsUnit_Character_Word_Edit();
  bool IsValid() const override { return !Value().empty(); }
  void Set(std::shared_ptr<WorldCharacterComponent> data, int32_t category, const std::string& categoryTitle) override;
  std::string Value() const { return Text(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  ZRInputField* Input() const override { return inpt; }
  std::vector<platform::Text*> Counters() const override { return {txtCount}; }
};

}  // namespace UI
