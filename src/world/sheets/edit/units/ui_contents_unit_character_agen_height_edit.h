#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "world/sheets/edit/units/edit_text_binding.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

class ZRInputField;

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace UI {

// The edit unit of age and height ("age" in pair 0, "height" in pair 1, both free text). On a fixed component the
// drag handle's holder and the delete button are hidden.
class UI_ContentsUnit_Character_AgenHeight_Edit : public UI_ContentsUnit_Edit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_AgenHeight_Edit";
  static constexpr int kCharacterLimit = 10;

  platform::Text* txtTitle = nullptr;
  platform::Text* txtSub = nullptr;
  platform::Text* txtAge = nullptr;
  platform::Text* txtHeight = nullptr;
  ZRInputField* inptAge = nullptr;
  ZRInputField* inptHeight = nullptr;
  platform::Text* txtAgeCount = nullptr;
  platform::Text* txtHeightCount = nullptr;
  platform::GameObject* goHandleHolder = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  std::string Title() const override;
  void Set(std::shared_ptr<WorldCharacterComponent> data, int32_t category, const std::string& categoryTitle) override;
  void Unset() override;
  const std::string& Age() const { return age_.Text(); }
  const std::string& Height() const { return height_.Text(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  EditTextBinding age_;
  EditTextBinding height_;
};

}  // namespace UI
