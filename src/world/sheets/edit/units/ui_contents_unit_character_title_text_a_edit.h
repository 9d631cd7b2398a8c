#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/sheets/edit/units/edit_text_binding.h"
#include "world/sheets/edit/units/growing_text_box.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

class ZRInputField;

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform

namespace UI {

// The edit unit of a labelled text: the text ("content" in pair 0) in a box that grows with its lines, and its
// label ("title" in pair 1), each input with its own two counters.
class UI_ContentsUnit_Character_TitleTextA_Edit : public UI_ContentsUnit_Edit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_TitleTextA_Edit";
  static constexpr int kContentLimit = 1000;
  static constexpr int kTitleLimit = 20;

  platform::Text* txtTitle = nullptr;
  platform::Text* txtSub = nullptr;
  ZRInputField* inptContents = nullptr;
  ZRInputField* inptTitle = nullptr;
  platform::RectTransform* rtInptRoot = nullptr;
  platform::Text* txtCount1 = nullptr;
  platform::Text* txtCount2 = nullptr;
  platform::Text* txtTitleCount1 = nullptr;
  platform::Text* txtTitleCount2 = nullptr;

  UI_ContentsUnit_Character_TitleTextA_Edit();
  void InitAfterCreation(IGameUI* iGameUI) override;
  std::string Title() const override;
  void Set(std::shared_ptr<WorldCharacterComponent> data, int32_t category, const std::string& categoryTitle) override;
  void Unset() override;
  // Applies the growing box's sizing once.
  void UpdateSize();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  struct Keys {
    const char* sub1;
    const char* sub2;
    const char* titlePlaceholder;
  };
  explicit UI_ContentsUnit_Character_TitleTextA_Edit(Keys keys) : keys_(keys) {}

  void Update() override { UpdateSize(); }
  // The boxes that grow with the text.
  virtual std::vector<platform::RectTransform*> Boxes() const { return {rtInptRoot}; }
  // Builds the parts both labelled kinds share on root, below the frame.
  static void BuildParts(platform::GameObject& root, UI_ContentsUnit_Character_TitleTextA_Edit& unit,
                         platform::Vector2 size);

 private:
  Keys keys_;
  EditTextBinding contents_;
  EditTextBinding title_;
  GrowingTextBox box_;
};

}  // namespace UI
