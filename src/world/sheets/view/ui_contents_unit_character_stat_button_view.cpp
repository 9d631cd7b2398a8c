/*
 * Shows one name and value pair as a line of text, using a format that the template carries in its
 * own text. Awake saves that format before Set writes over it.
 */
#include "world/sheets/view/ui_contents_unit_character_stat_button_view.h"

#include "platform/text/format.h"

namespace UI {

namespace {

constexpr const char* kRowFormat = "{0} {1}";
constexpr platform::Vector2 kRowSize{600, UI_ContentsUnit_Character_Stat_Button_View::kRowHeight};

}  // namespace

void UI_ContentsUnit_Character_Stat_Button_View::Awake() {
  Base::Awake();
  // Without this copy a reused row would find its last text here, with no placeholders left to
  // fill.
  if (txtContents) strFormat = txtContents->text;
}

// With the template's format, the key "Luck" and the value "80" give "Luck 80".
void UI_ContentsUnit_Character_Stat_Button_View::Set(const std::string& key, const std::string& value) {
  if (txtContents) txtContents->text = platform::text::Format(strFormat, key, value);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Stat_Button_View::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* row = root->AddComponent<UI_ContentsUnit_Character_Stat_Button_View>();
  platform::GameObject* text = platform::GameObject::Create("TxtContents", root.get());
  text->transform().Stretch();
  row->txtContents = text->AddComponent<platform::Text>();
  row->txtContents->text = kRowFormat;
  return root;
}

}  // namespace UI
