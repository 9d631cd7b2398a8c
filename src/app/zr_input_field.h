#pragma once

#include <string>

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

// The text input every typed text goes through. Lengths and the limit count UTF-16 units, as the
// phone's keyboard control does, so a character outside the basic plane counts two.
class ZRInputField : public platform::Component {
 public:
  // The label that shows the typed text, and the hint shown while the text is empty.
  platform::Text* textComponent = nullptr;
  platform::Text* placeholder = nullptr;

  const std::string& Text() const { return text_; }
  // Writes the text; the change event is raised only when asked. The limit is not applied here:
  // like the phone's control, only a change made by typing is cut.
  void SetText(std::string text, bool invokeTextChangeEvent = false);
  // What the keyboard delivers: the whole new text after a keystroke or a paste.
  void SetTextFromUser(std::string text);

  // 0 means no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
  // What the toolkit's text renderer reports: the shown units plus its end-of-text character, so
  // an empty input counts 1 and every counter subtracts that one.
  int CharacterCount() const;

  std::string PlaceHolderText() const { return placeholder ? placeholder->text : std::string(); }
  void SetPlaceHolderText(std::string text);

  platform::Subject<const std::string&>& OnValueChanged() { return onValueChanged_; }

 private:
  void Refresh();

  std::string text_;
  int characterLimit_ = 0;
  platform::Subject<const std::string&> onValueChanged_;
};
