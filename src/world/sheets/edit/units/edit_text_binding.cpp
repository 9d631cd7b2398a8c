/*
 * Keeps a text input and its counter labels in step: Init takes the formats, and Show, Clear and
 * Count rewrite the labels from them.
 */
#include "world/sheets/edit/units/edit_text_binding.h"

#include <utility>

#include "app/controls/zr_input_field.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"

namespace {

// Lets Text return a reference even when there is no input.
const std::string kNoText;

}  // namespace

void EditTextBinding::Init(ZRInputField* field, std::vector<platform::Text*> labels, const std::string& placeholder) {
  input = field;
  // A view is created once; a second call keeps the formats taken the first time.
  if (counters_.empty())
    for (platform::Text* label : labels)
      if (label) counters_.push_back({label, label->text});
  if (input) input->SetPlaceHolderText(placeholder);
  // Must follow the capture above, since counting overwrites the label texts that serve as
  // formats.
  Count(kNoText);
}

void EditTextBinding::Show(const std::string& value) {
  if (input) input->SetText(value, false);
  // An empty value leaves the counters at their last numbers; Clear is what resets them.
  if (!value.empty()) Count(value);
}

void EditTextBinding::Clear() {
  if (input) input->SetText(std::string(), false);
  Count(kNoText);
}

void EditTextBinding::Count(const std::string& text) {
  const int limit = input ? input->CharacterLimit() : 0;
  const int length = static_cast<int>(platform::text::Utf16Length(text));
  for (Counter& c : counters_) c.label->text = platform::text::Format(c.format, length, limit);
}

const std::string& EditTextBinding::Text() const { return input ? input->Text() : kNoText; }
