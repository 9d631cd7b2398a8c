/*
 * Polls the title input every Update, writing its length to the label and emptying a title that
 * starts with a space; BuildUnder makes the object tree and fills both pointers.
 */
#include "writing/editor/legacy/ui_contents_writing_chapter.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

void UI_Contents_Writing_Chapter::Update() {
  if (!inputField) return;
  if (textInputCount)
    textInputCount->text = TxtMgr::Get("WorldInfo_MemberCount", inputField->characterCount() - 1, kTitleLimit);
  // The label was written above, so after an emptied title it shows 0 only from the next Update.
  if (inputField->text().starts_with(' ')) inputField->SetText("");
}

UI_Contents_Writing_Chapter* UI_Contents_Writing_Chapter::BuildUnder(platform::GameObject* parent) {
  platform::GameObject* root = parts::Place("UI_Contents_Writing_Chapter", parent, {}, {1000, 160});
  platform::GameObject* input = parts::Place("InputField", root, {0, 20}, {900, 90});
  input->AddComponent<platform::Image>();
  auto* field = input->AddComponent<platform::InputField>();
  field->textComponent = parts::Label("Text", input);
  auto* panel = root->AddComponent<UI_Contents_Writing_Chapter>();
  panel->inputField = field;
  panel->textInputCount = parts::Label("TextInputCount", root, {400, -60});
  return panel;
}

}  // namespace UI
