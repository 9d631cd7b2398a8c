/*
 * Holds the text the software keyboard delivers and keeps labels, caret and height in step with
 * it. SetText and Type both store the text and settle the caret, then call Refresh, which updates
 * the labels and fits the height, before the value-changed event is raised. Select starts an edit,
 * and every way of ending one runs through FinishEdit, which differs by reason and by whether the
 * keyboard is hidden.
 */
#include "platform/scene/input/native_input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/text/text_measurer.h"
#include "platform/text/utf16.h"

namespace platform {

namespace {

int Units(const std::string& s) { return static_cast<int>(text::Utf16Length(s)); }

// Null when no runtime exists; focus then changes without a keyboard.
SoftwareKeyboard* Keyboard() {
  Runtime* runtime = Runtime::TryInstance();
  return runtime ? &runtime->keyboard() : nullptr;
}

// The text up to (not including) the line break that starts line number lines + 1.
void KeepLines(std::string& s, int lines) {
  // With lines = 2, "a\nb\nc" is cut at the second break to "a\nb". A text with fewer breaks than
  // lines is left whole.
  size_t pos = 0;
  for (int seen = 0; seen < lines; ++seen) {
    pos = s.find('\n', pos);
    if (pos == std::string::npos) return;
    if (seen + 1 < lines) ++pos;
  }
  s.resize(pos);
}

}  // namespace

void NativeInputField::SetText(std::string text, bool notify) {
  if (text == text_) return;
  text_ = std::move(text);
  // A caret kept at the end needs no change, as its position is worked out from the text when
  // asked for.
  if (!caretAtEnd_) caret_ = std::min(caret_, Units(text_));
  Refresh();
  if (notify) valueChanged_.OnNext(text_);
}

bool NativeInputField::Type(std::string newText, int caret) {
  if (!isActiveAndEnabled()) return false;
  if (lineLimit_ > 0) KeepLines(newText, lineLimit_);
  // Compared after the line limit is applied, so a new line that was cut off again raises no
  // event. The caret is still taken over below, since it can move without the text changing.
  const bool changed = newText != text_;
  text_ = std::move(newText);
  caretAtEnd_ = caret < 0;
  if (!caretAtEnd_) caret_ = std::min(caret, Units(text_));
  if (!changed) return true;
  Refresh();
  valueChanged_.OnNext(text_);
  return true;
}

int NativeInputField::characterCount() const { return Units(text_) + 1; }

void NativeInputField::SetPlaceholderText(std::string text) {
  placeholderText_ = std::move(text);
  if (placeholder) placeholder->text = placeholderText_;
}

void NativeInputField::SetTextColor(Color color) {
  textColor_ = color;
  if (textComponent) textComponent->color = color;
}

int NativeInputField::caretPosition() const { return caretAtEnd_ ? Units(text_) : caret_; }

void NativeInputField::SetCaretToTextEnd(bool notify) {
  caretAtEnd_ = true;
  if (notify) caretChanged_.OnNext(caretPosition());
}

void NativeInputField::Select() {
  if (focused_ || !isActiveAndEnabled()) return;
  // The keyboard first: the input that had it ends its edit before this one begins, and a follower
  // hearing the new height does not yet move an input that has not begun.
  if (SoftwareKeyboard* keyboard = Keyboard()) keyboard->Show(*this, Ref());
  focused_ = true;
  beginEdit_.OnNext();
}

void NativeInputField::EndEdit(EndEditReason reason) {
  if (focused_) FinishEdit(reason, true);
}

void NativeInputField::OnKeyboardTaken() {
  // The keyboard stays up, because it now serves the input that took it.
  if (focused_) FinishEdit(EndEditReason::UserDeselect, false);
}

void NativeInputField::OnDisable() {
  if (focused_) FinishEdit(EndEditReason::ProgrammaticDeselect, true);
}

void NativeInputField::FinishEdit(EndEditReason reason, bool hideKeyboard) {
  // Cleared first: if an end-edit handler switches the object off, OnDisable finds no edit to end
  // again.
  focused_ = false;
  if (SoftwareKeyboard* keyboard = Keyboard(); keyboard && hideKeyboard) keyboard->Hide(*this);
  // Raised last: a handler may take the control's object down.
  endEdit_.OnNext(text_, reason);
}

void NativeInputField::SetVerticalResizeMode(float maxHeight) {
  // Taken only on the first call. Later calls change just the cap; otherwise a height already
  // grown by the text would become the new minimum.
  if (!verticalResize_) minHeight_ = transform().sizeDelta.y;
  verticalResize_ = true;
  maxHeight_ = maxHeight;
  FitHeight();
}

void NativeInputField::Refresh() {
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->gameObject().SetActive(text_.empty());
  FitHeight();
}

int NativeInputField::LineCount() const {
  const int breaks = 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
  // Wrapped lines count too: the label's width decides where the measured text breaks.
  Runtime* runtime = Runtime::TryInstance();
  const float width = textComponent ? textComponent->transform().rect().width : 0;
  // Without a runtime, a label width or any text there is nothing to measure, so only the line
  // breaks count.
  if (!runtime || width <= 0 || text_.empty()) return breaks;
  text::TextMeasurer& measurer = runtime->textMeasurer();
  const float line = measurer.LineHeight(textComponent->fontSize);
  if (line <= 0) return breaks;
  const float height = measurer.WrappedHeight(text_, textComponent->fontSize, width);
  // Rounded because the quotient of two floats can fall just short of a whole number: 67.2 / 33.6
  // has to count as 2 lines.
  return std::max(breaks, static_cast<int>(std::lround(height / line)));
}

void NativeInputField::FitHeight() {
  if (!verticalResize_) return;
  const float wanted = minHeight_ + static_cast<float>(LineCount() - 1) * lineHeight;
  // With a minimum of 80 and lineHeight 28, three lines want 80 + 2 × 28 = 136; a maxHeight of 120
  // holds it at 120. If maxHeight is below the minimum, the minimum wins.
  const float height = std::max(minHeight_, std::min(wanted, maxHeight_));
  RectTransform& rt = transform();
  // Listeners hear only real changes of height, not every keystroke.
  if (rt.sizeDelta.y == height) return;
  rt.sizeDelta.y = height;
  sizeChanged_.OnNext(rt.sizeDelta);
}

}  // namespace platform
