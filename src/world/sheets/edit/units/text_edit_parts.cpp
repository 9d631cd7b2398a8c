/*
 * Builds the inputs and counter labels that edit units put in their templates, with the limits
 * applied as each input is made.
 */
#include "world/sheets/edit/units/text_edit_parts.h"

#include <string>

#include "app/controls/zr_input_field.h"
#include "app/views/template_parts.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {
namespace {

constexpr float kInputHeight = 90;

}  // namespace

ZRInputField* TextEditParts::Input(const char* name, platform::GameObject* parent, platform::Vector2 pos, int limit,
                                   int lines, float width) {
  platform::GameObject* go = parts::Place(name, parent, pos, {width, kInputHeight});
  // Only a limit of exactly 1 gives a single-line field; 0 and higher limits give a multi-line
  // one.
  ZRInputField* input =
      ZRInputField::Build(*go, lines == 1 ? platform::text::LineKind::SingleLine : platform::text::LineKind::MultiLine);
  input->SetCharacterLimit(limit);
  input->SetLineLimit(lines);
  return input;
}

platform::Text* TextEditParts::Counter(const char* name, platform::GameObject* parent, platform::Vector2 pos) {
  platform::Text* label = parts::Label(name, parent, pos);
  // With a limit of 10, the text "172cm" makes this read "5/10".
  label->text = std::string("{0}/{1}");
  return label;
}

}  // namespace UI
