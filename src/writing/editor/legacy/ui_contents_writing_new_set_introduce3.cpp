/*
 * Hands an introduction and a summary to one callback, with a flag telling next from previous.
 * BuildUnder makes the panel and its inputs, and Init must follow before the buttons do anything.
 * No text is checked or stored on the way, so empty inputs are passed on as empty strings.
 */
#include "writing/editor/legacy/ui_contents_writing_new_set_introduce3.h"

#include "app/views/template_parts.h"

namespace UI {

void UI_Contents_Writing_new_SetIntroduce3::Init(OnClickNext onClickNext) {
  // Earlier bindings go first, so calling Init again replaces the callback instead of adding a
  // second one.
  next_.Dispose();
  prev_.Dispose();
  // Reads the inputs at the click, not at Init, and passes an empty string for an input that is
  // absent.
  const auto tell = [this, onClickNext](bool forward) {
    if (!onClickNext) return;
    onClickNext(inputOneIntro ? inputOneIntro->text() : std::string(),
                inputSummary ? inputSummary->text() : std::string(), true, forward);
  };
  if (btnNext) next_ = btnNext->onClick().Subscribe(lifetime(), [tell] { tell(true); });
  if (btnPrev) prev_ = btnPrev->onClick().Subscribe(lifetime(), [tell] { tell(false); });
}

UI_Contents_Writing_new_SetIntroduce3* UI_Contents_Writing_new_SetIntroduce3::BuildUnder(platform::GameObject* parent) {
  platform::GameObject* root = parts::Place("UI_Contents_Writing_new_SetIntroduce3", parent, {}, {1000, 1200});
  auto* panel = root->AddComponent<UI_Contents_Writing_new_SetIntroduce3>();
  // Both inputs are built alike and differ only in name and height on the panel.
  const auto input = [root](const char* name, float y) {
    platform::GameObject* go = parts::Place(name, root, {0, y}, {900, 120});
    go->AddComponent<platform::Image>();
    auto* field = go->AddComponent<platform::InputField>();
    field->textComponent = parts::Label("Text", go);
    return field;
  };
  panel->inputOneIntro = input("InputOneIntro", 300);
  panel->inputSummary = input("InputSummary", 0);
  platform::Text* label = nullptr;
  panel->btnNext = parts::TextButton("BtnNext", root, {250, -500}, {400, 100}, label);
  panel->btnPrev = parts::TextButton("BtnPrev", root, {-250, -500}, {400, 100}, label);
  return panel;
}

}  // namespace UI
