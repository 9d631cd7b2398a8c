/*
 * Implements the editing, focus and hit testing of the toolkit's text input. Text is kept as UTF-8
 * while positions count UTF-16 units, so edits turn positions into byte offsets before cutting the
 * string. Every change of the text goes through StoreText, which brings the length, selection,
 * label and placeholder into line; callers raise the value-changed event afterwards. Focus is
 * gained in ActivateInputField and given up through EndEdit, whichever way the edit stops.
 */
#include "platform/scene/input/input_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/text/fixed_text_measurer.h"
#include "platform/text/rich_text.h"
#include "platform/text/utf16.h"

namespace platform {
namespace {

// The byte where the code point holding UTF-16 unit `unit` starts; the text's size for a unit at or past the end.
size_t ByteOfUnit(std::string_view text, int unit) {
  size_t pos = 0;
  int units = 0;
  while (pos < text.size() && units < unit) {
    const size_t before = pos;
    const char32_t c = text::NextCodePoint(text, pos);
    const int width = c >= 0x10000 ? 2 : 1;
    // The unit asked for is the second half of a pair, so its first byte is the answer. In "a😀b",
    // unit 2 gives byte 1, where the emoji starts.
    if (units + width > unit) return before;
    units += width;
  }
  return pos;
}

std::string WithoutNul(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  return text;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

}  // namespace

// Relies on length_ matching text_, so both must be updated before this is called. In "a😀b",
// position 2 becomes 1 and position 9 becomes 4.
int InputField::ClampPosition(int position) const {
  position = std::clamp(position, 0, length_);
  // Units are counted from code points, so the start of the code point holding the unit is a boundary.
  const size_t byte = ByteOfUnit(text_, position);
  return static_cast<int>(text::Utf16Length(std::string_view(text_).substr(0, byte)));
}

void InputField::StoreText(std::string text) {
  text_ = WithoutNul(std::move(text));
  length_ = static_cast<int>(text::Utf16Length(text_));
  // An anchor past the end takes the focus with it, even one still inside: with the new text
  // "abc", (5, 1) becomes (3, 3), while (1, 5) becomes (1, 3).
  if (anchor_ > length_) {
    anchor_ = focus_ = length_;
  } else if (focus_ > length_) {
    focus_ = length_;
  }
  // A position within the new length can still fall inside a pair that the old text did not have
  // there.
  anchor_ = ClampPosition(anchor_);
  focus_ = ClampPosition(focus_);
  if (textComponent) textComponent->text = text_;
  if (placeholder) placeholder->gameObject().SetActive(text_.empty());
}

void InputField::SetText(std::string text) {
  // NULs go before the comparison, so a text that differs only by them counts as unchanged and
  // raises nothing.
  text = WithoutNul(std::move(text));
  if (text == text_) return;
  StoreText(std::move(text));
  valueChanged_.OnNext(text_);
}

void InputField::SetTextWithoutNotify(std::string text) { StoreText(std::move(text)); }

int InputField::characterCount() const {
  int units = 0;
  for (const text::ShownCharacter& ch : text::ShownCharacters(text_)) units += static_cast<int>(ch.units);
  return units + 1;
}

void InputField::SetCharacterLimit(int limit) { characterLimit_ = std::max(0, limit); }

void InputField::SetSelection(int anchor, int focus) {
  anchor_ = ClampPosition(anchor);
  focus_ = ClampPosition(focus);
}

void InputField::SetCompositionString(std::string composition) {
  composition_ = WithoutNul(std::move(composition));
  compositionLength_ = static_cast<int>(text::Utf16Length(composition_));
}

// Returns true whenever the input is being edited, even if the limit leaves no room for any of the
// typed text; the event is raised only when the text really differs.
bool InputField::Type(std::string_view typed) {
  if (!focused_ || !interactable || !isActiveAndEnabled()) return false;
  const int start = std::min(anchor_, focus_);
  const int end = std::max(anchor_, focus_);
  std::string insert = WithoutNul(std::string(typed));
  if (characterLimit_ > 0) {
    // The selected units are about to go, so they count as free. With limit 5 and "abc" with one
    // unit selected, room is 5 - (3 - 1) = 3, which fits one emoji of two units but not a second.
    // Text set from code can exceed the limit, hence the floor of 0.
    const int room = std::max(0, characterLimit_ - (length_ - (end - start)));
    insert = text::CutToUtf16Units(insert, static_cast<size_t>(room));
  }
  // The typed text takes the composition's place; left standing, its length would be added to the
  // caret a second time.
  composition_.clear();
  compositionLength_ = 0;
  const size_t from = ByteOfUnit(text_, start);
  const size_t to = ByteOfUnit(text_, end);
  std::string next = text_.substr(0, from) + insert + text_.substr(to);
  const int caret = start + static_cast<int>(text::Utf16Length(insert));
  const bool changed = next != text_;
  StoreText(std::move(next));
  // Set after StoreText, which has only fitted the old selection to the new text.
  anchor_ = focus_ = ClampPosition(caret);
  if (changed) valueChanged_.OnNext(text_);
  return true;
}

bool InputField::Backspace() {
  if (!focused_ || !interactable || !isActiveAndEnabled()) return false;
  int start = std::min(anchor_, focus_);
  const int end = std::max(anchor_, focus_);
  if (start == end) {
    // Nothing lies before the caret; the key still counts as taken, but no event is raised.
    if (start == 0) return true;
    // One unit back can land inside a pair, and clamping moves it to the pair's start: in "a😀c"
    // with the caret at 3, start goes to 2 and then 1, so both halves are removed.
    start = ClampPosition(start - 1);
  }
  std::string next = text_.substr(0, ByteOfUnit(text_, start)) + text_.substr(ByteOfUnit(text_, end));
  StoreText(std::move(next));
  anchor_ = focus_ = ClampPosition(start);
  valueChanged_.OnNext(text_);
  return true;
}

// Works in two passes: it places the shown characters on lines from the label's top left, then
// looks for the one whose line and horizontal span hold the point.
std::optional<CharacterHit> InputField::CharacterAt(Vector2 canvasPoint) const {
  if (!textComponent) return std::nullopt;
  text::FixedTextMeasurer fallback;
  Runtime* runtime = Runtime::TryInstance();
  text::TextMeasurer& measurer = runtime ? runtime->textMeasurer() : fallback;
  const int fontSize = textComponent->fontSize;
  const Rect box = textComponent->transform().worldRect();
  const float lineHeight = measurer.LineHeight(fontSize);
  if (fontSize <= 0 || lineHeight <= 0) return std::nullopt;
  // A label without a width does not wrap, so only '\n' starts a new line.
  const float width = box.width > 0 ? box.width : INFINITY;

  // Lines break as the measurer's wrapped height counts them: after the last blank that still fits, else before
  // the first character that does not.
  struct Placed {
    int unitIndex;
    int units;
    int line;
    float x;
    float advance;
  };
  std::vector<Placed> placed;
  int line = 0;
  float lineWidth = 0;
  int charsOnLine = 0;
  // Width placed since the line's last blank, or -1 while the line has none; afterBlank is the
  // index in placed of the first character behind that blank.
  float sinceBlank = -1;
  size_t afterBlank = 0;
  for (const text::ShownCharacter& ch : text::ShownCharacters(text_)) {
    if (ch.codePoint == U'\n') {
      ++line;
      lineWidth = 0;
      charsOnLine = 0;
      sinceBlank = -1;
      continue;
    }
    const float advance = measurer.Advance(ch.codePoint, fontSize);
    // A blank stays on the full line instead of opening the next, and the first character of a
    // line is placed even when it is wider than the label.
    if (lineWidth + advance > width && charsOnLine > 0 && !IsBlank(ch.codePoint)) {
      ++line;
      if (sinceBlank >= 0) {
        // Moves the word begun on the full line down to the left edge. For "ab cd" in a width of
        // 50 with advances 14, 14, 7, 14, 14, "d" does not fit; "c" goes from x 35 to 0 and "d"
        // follows at 14.
        const float shift = afterBlank < placed.size() ? placed[afterBlank].x : lineWidth;
        for (size_t i = afterBlank; i < placed.size(); ++i) {
          placed[i].line = line;
          placed[i].x -= shift;
        }
        lineWidth = sinceBlank;
      } else {
        lineWidth = 0;
        charsOnLine = 0;
      }
      sinceBlank = -1;
    }
    placed.push_back({static_cast<int>(ch.unitIndex), static_cast<int>(ch.units), line, lineWidth, advance});
    lineWidth += advance;
    ++charsOnLine;
    if (IsBlank(ch.codePoint)) {
      sinceBlank = 0;
      afterBlank = placed.size();
    } else if (sinceBlank >= 0) {
      sinceBlank += advance;
    }
  }

  // Canvas y grows upwards while lines are counted downwards, so the distance is taken from the
  // box's top edge.
  const float fromTop = box.y + box.height - canvasPoint.y;
  const float fromLeft = canvasPoint.x - box.x;
  if (fromTop < 0 || fromLeft < 0) return std::nullopt;
  const int row = static_cast<int>(std::floor(fromTop / lineHeight));
  for (const Placed& p : placed) {
    if (p.line != row || fromLeft < p.x || fromLeft >= p.x + p.advance) continue;
    return CharacterHit{p.unitIndex, p.units, fromLeft >= p.x + p.advance / 2};
  }
  return std::nullopt;
}

void InputField::Select() {
  if (!interactable || !isActiveAndEnabled()) return;
  if (Runtime* runtime = Runtime::TryInstance()) runtime->scene().eventSystem().SetSelectedGameObject(&gameObject());
  select_.OnNext();
  ActivateInputField();
}

// The deselect event is raised even when no edit is running; only the end-edit event depends on
// focus.
void InputField::Deselect() {
  deselect_.OnNext();
  DeactivateInputField();
}

void InputField::Submit() {
  if (!focused_) return;
  submit_.OnNext(text_);
  DeactivateInputField();
}

void InputField::ActivateInputField() {
  if (focused_ || !interactable || !isActiveAndEnabled()) return;
  // The keyboard is asked for before focused_ is set, so the input that held it ends its edit
  // before this one begins.
  if (Runtime* runtime = Runtime::TryInstance()) runtime->keyboard().Show(*this, Ref());
  focused_ = true;
  OnEditBegan();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  if (Runtime* runtime = Runtime::TryInstance()) runtime->keyboard().Hide(*this);
  EndEdit();
}

// Does not hide the keyboard, as another input is taking it over.
void InputField::OnKeyboardTaken() {
  if (focused_) EndEdit();
}

void InputField::EndEdit() {
  // Cleared before the event, so a listener that deactivates the input again does not end the edit
  // twice. An unfinished composition is dropped, not added to the text.
  focused_ = false;
  composition_.clear();
  compositionLength_ = 0;
  endEdit_.OnNext(text_);
}

}  // namespace platform
