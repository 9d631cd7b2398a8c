#pragma once

#include <string>

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/input/native_input_field.h"
#include "platform/scene/widgets.h"
#include "platform/text/typed_text.h"

// The text input every typed text goes through: a thin wrapper of the native-keyboard control that
// keeps no text of its own. Before anyone else hears of a change it cleans it as typed text of its line
// kind (a field limited to one line is a single line whatever it was built as), then cuts it to the
// character limit's first units (UTF-16, never splitting a pair); so the control shows, counts and gives
// out only what may be sent.
class ZRInputField : public platform::Component {
 public:
  platform::NativeInputField* nativeInput = nullptr;

  // Puts the native control, its text and placeholder labels and the wrapper on field.
  static ZRInputField* Build(platform::GameObject& field,
                             platform::text::LineKind lineKind = platform::text::LineKind::SingleLine);

  const std::string& Text() const;
  // Writes the text; the change event is raised only when asked, and only a raised change is cleaned and cut.
  void SetText(std::string text, bool invokeTextChangeEvent = false);

  // 0 means no limit.
  int CharacterLimit() const { return nativeInput ? nativeInput->characterLimit() : 0; }
  void SetCharacterLimit(int limit);
  int LineLimit() const { return nativeInput ? nativeInput->lineLimit() : 0; }
  void SetLineLimit(int lines);
  platform::text::LineKind TextLineKind() const;
  // What the text renderer reports: the shown units plus its end-of-text character, so an empty
  // input counts 1 and every counter subtracts that one.
  int CharacterCount() const { return nativeInput ? nativeInput->characterCount() : 1; }

  std::string PlaceHolderText() const { return nativeInput ? nativeInput->placeholderText() : std::string(); }
  void SetPlaceHolderText(std::string text);
  // Personal data typed here (a registration or account number) is shown but never printed.
  void SetSecret(bool secret);
  bool IsSecret() const;
  platform::Color TextColor() const { return nativeInput ? nativeInput->textColor() : platform::Color::White(); }
  void SetTextColor(platform::Color color);
  platform::Vector2 SizeDelta() const;
  // Whether the control takes input.
  bool InputEnabled() const { return nativeInput && nativeInput->enabled(); }
  void SetInputEnabled(bool enabled);

  void SetCaretToTextEnd(bool invokeCaretPositonChangeEvent);
  void Select();
  platform::Text* TextMesh() const { return nativeInput ? nativeInput->textComponent : nullptr; }

  // The text after each change, already cut to the limit.
  platform::Subject<const std::string&>& OnValueChanged() { return onValueChanged_; }
  platform::Subject<const std::string&, platform::EndEditReason>& OnEndEdit();

 protected:
  void Awake() override { Bind(); }

 private:
  void Bind();
  void OnNativeValueChanged(const std::string& text);

  bool bound_ = false;
  platform::text::LineKind lineKind_ = platform::text::LineKind::SingleLine;
  platform::Subject<const std::string&> onValueChanged_;
  // Given out when there is no native control, so that subscribing never fails.
  platform::Subject<const std::string&, platform::EndEditReason> noEndEdit_;
};
