#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/software_keyboard.h"
#include "platform/scene/widgets.h"

namespace platform {

// The character a point falls on: its place in the text and its length, in UTF-16 units, and whether the point is
// on its right half (where a caret put there would go behind it).
struct CharacterHit {
  int stringPosition = 0;
  int units = 1;
  bool rightHalf = false;
};

// The UI toolkit's own text input (not the native-keyboard control). A tap selects it, focuses it and shows the
// software keyboard; it loses focus when deactivated, deselected, submitted, switched off, or when another input
// takes the keyboard.
//
// Positions (the caret, the selection's anchor and focus, the limit) count UTF-16 units, as the phone's control
// does, and never fall between the two halves of a surrogate pair. The selection's anchor and focus are string
// positions; while the input method composes, its composition string stands at the caret, and the positions seen
// from outside (anchorPosition, focusPosition) add its length.
class InputField : public Component, public PointerClickHandler, public RaycastTarget, public KeyboardClient {
 public:
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;
  bool interactable = true;
  // Whether the platform's separate line above the keyboard, which echoes the typed text, stays hidden.
  bool shouldHideMobileInput = false;

  const std::string& text() const { return text_; }
  // Replaces the text (NUL characters taken out) and raises the value-changed event when it changed; a selection
  // beyond the new end moves to the end.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // The text's length in UTF-16 units.
  int textLength() const { return length_; }

  // What the text renderer reports: the shown units (tags not counted) plus its end-of-text character.
  int characterCount() const;

  // 0 means none; a negative limit counts as 0.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  // What the keyboard types: replaces the selection (or goes in at the caret), cut to what the limit still
  // allows, and leaves the caret behind it. An input not being edited takes nothing and says so.
  bool Type(std::string_view typed);
  // The keyboard's delete key: removes the selection, or the character before the caret (a pair whole).
  virtual bool Backspace();

  int stringPosition() const { return anchor_; }
  int stringSelectPosition() const { return focus_; }
  // Sets anchor and focus, each kept inside the text and moved off the inside of a pair to its start.
  void SetSelection(int anchor, int focus);
  bool hasSelection() const { return anchor_ != focus_; }

  const std::string& compositionString() const { return composition_; }
  int compositionLength() const { return compositionLength_; }
  // The input method's text being composed at the caret; it is not part of text() until the keyboard types it.
  void SetCompositionString(std::string composition);
  int anchorPosition() const { return anchor_ + compositionLength_; }
  int focusPosition() const { return focus_ + compositionLength_; }

  // The shown character under a point in canvas coordinates, laid out on the label as the text measurer lays
  // lines out (from the label's top left, breaking at '\n' and where a line is full); none when the point is
  // beside every line or the input has no label.
  std::optional<CharacterHit> CharacterAt(Vector2 canvasPoint) const;

  bool isFocused() const { return focused_; }
  // Makes the input the selected object, tells the select listeners and starts editing.
  void Select();
  // Tells the deselect listeners and ends editing.
  void Deselect();
  // The keyboard's done key: tells the submit listeners, then ends editing.
  void Submit();
  void ActivateInputField();
  // Ends editing; the end-edit listeners hear the text when it was being edited.
  void DeactivateInputField();

  Subject<const std::string&>& OnValueChanged() { return valueChanged_; }
  Subject<>& OnSelect() { return select_; }
  Subject<>& OnDeselect() { return deselect_; }
  Subject<const std::string&>& OnSubmit() { return submit_; }
  Subject<const std::string&>& OnEndEdit() { return endEdit_; }

  bool Interactable() const override { return interactable; }
  void OnPointerClick() override { Select(); }
  bool CatchesRaycast() const override { return true; }

 protected:
  void OnDisable() override { DeactivateInputField(); }
  // Runs each time editing starts.
  virtual void OnEditBegan() {}
  // Moves a position inside the text and off the second half of a pair.
  int ClampPosition(int position) const;

 private:
  void OnKeyboardTaken() override;
  void EndEdit();
  void StoreText(std::string text);

  std::string text_;
  int length_ = 0;
  int characterLimit_ = 0;
  int anchor_ = 0;
  int focus_ = 0;
  std::string composition_;
  int compositionLength_ = 0;
  bool focused_ = false;
  Subject<const std::string&> valueChanged_;
  Subject<> select_;
  Subject<> deselect_;
  Subject<const std::string&> submit_;
  Subject<const std::string&> endEdit_;
};

}  // namespace platform
