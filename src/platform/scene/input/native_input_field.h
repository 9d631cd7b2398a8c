#pragma once

#include <string>

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/software_keyboard.h"
#include "platform/scene/widgets.h"

namespace platform {

// Why an edit ended.
enum class EndEditReason { UserDeselect, KeyboardCancel, KeyboardDone, KeyboardNext, ProgrammaticDeselect };

// The native-keyboard text input: it holds the text, shows it (or the placeholder while it is empty) on
// its labels, and takes what the software keyboard delivers. Lengths, the caret and the limit count
// UTF-16 units, as the phone's control does. A tap or Select focuses it and shows the keyboard; the edit
// ends by the keyboard's keys, by the user tapping elsewhere, by another input taking the keyboard, or by
// Deselect, and the keyboard hides with it.
//
// The character limit is handed to the keyboard; what the keyboard delivers is not cut here, since a
// paste can be longer, and whoever owns the control enforces the limit on the value-changed event.
class NativeInputField : public Component, public PointerClickHandler, public RaycastTarget, public KeyboardClient {
 public:
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;
  // In vertical-resize mode every line past the first, broken or wrapped in the label's width, adds this
  // much height.
  float lineHeight = 28;

  const std::string& text() const { return text_; }
  // Writes the text; the value-changed event is raised only when asked.
  void SetText(std::string text, bool notify);
  // What the keyboard delivers after a keystroke or a paste: the whole new text, and the caret in units
  // (negative: after the last character). A control that is switched off or inactive takes nothing and
  // says so. Lines past the line limit are dropped.
  bool Type(std::string newText, int caret = -1);

  // 0 means none.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
  int lineLimit() const { return lineLimit_; }
  void SetLineLimit(int lines) { lineLimit_ = lines < 0 ? 0 : lines; }
  // What the text renderer reports: the shown units plus its end-of-text character.
  int characterCount() const;

  const std::string& placeholderText() const { return placeholderText_; }
  void SetPlaceholderText(std::string text);
  Color textColor() const { return textComponent ? textComponent->color : textColor_; }
  void SetTextColor(Color color);

  int caretPosition() const;
  void SetCaretToTextEnd(bool notify);

  bool isFocused() const { return focused_; }
  // Focuses the control and shows the keyboard; a switched-off or inactive control stays as it is.
  void Select();
  // Ends the edit from code.
  void Deselect() { EndEdit(EndEditReason::ProgrammaticDeselect); }
  // Ends the edit for reason (the keyboard's done, next or cancel key, or a tap elsewhere).
  void EndEdit(EndEditReason reason);

  // From now on the rectangle's height follows the text's lines, from the height it has now up to
  // maxHeight.
  void SetVerticalResizeMode(float maxHeight);
  bool verticalResize() const { return verticalResize_; }

  Subject<const std::string&>& OnValueChanged() { return valueChanged_; }
  Subject<>& OnBeginEdit() { return beginEdit_; }
  Subject<const std::string&, EndEditReason>& OnEndEdit() { return endEdit_; }
  Subject<Vector2>& OnSizeChanged() { return sizeChanged_; }
  Subject<int>& OnCaretPositionChanged() { return caretChanged_; }

  bool Interactable() const override { return true; }
  void OnPointerClick() override { Select(); }
  bool CatchesRaycast() const override { return true; }

 protected:
  // A control switched off while editing ends its edit.
  void OnDisable() override;

 private:
  void OnKeyboardTaken() override;
  void FinishEdit(EndEditReason reason, bool hideKeyboard);
  void Refresh();
  void FitHeight();
  int LineCount() const;

  std::string text_;
  std::string placeholderText_;
  Color textColor_ = Color::White();
  int characterLimit_ = 0;
  int lineLimit_ = 0;
  // A caret at the end is kept as such, so that a long paste is not counted through to place it.
  int caret_ = 0;
  bool caretAtEnd_ = true;
  bool focused_ = false;
  bool verticalResize_ = false;
  float minHeight_ = 0;
  float maxHeight_ = 0;
  Subject<const std::string&> valueChanged_;
  Subject<> beginEdit_;
  Subject<const std::string&, EndEditReason> endEdit_;
  Subject<Vector2> sizeChanged_;
  Subject<int> caretChanged_;
};

}  // namespace platform
