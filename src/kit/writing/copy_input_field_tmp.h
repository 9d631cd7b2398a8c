#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/input.h"
#include "platform/scene/input/input_field.h"

// The multi-line text input for text with rich-text tags: the toolkit's input plus a log pane, a word block
// chosen by a long press, an option box shown where the owner asks, and empty tag pairs inserted or removed at the
// caret. Positions count UTF-16 units and never fall inside a pair.
class CopyInputField_TMP : public platform::InputField,
                           public platform::PointerDownHandler,
                           public platform::PointerUpHandler,
                           public platform::DragHandler {
 public:
  enum class RichTagType { Italic = 0, UnderLine = 1, Bold = 2 };

  static constexpr size_t kLogLines = 13;
  static constexpr double kLongPressSeconds = 2;
  // How far an option box pulled back from a screen edge stays from it.
  static constexpr float kEdgeMargin = 10;

  platform::Text* logText = nullptr;
  platform::GameObject* m_LongtabOption = nullptr;
  bool m_loongTab = false;
  float m_longTabDelay = 2.0f;
  int beforeTextLength = 0;
  platform::Vector2 dragBeginPos{};
  bool isPointerDown = false;
  bool isLongPress = false;
  float pointerDownTime = 0;
  platform::PointerEventData currentEventData{};
  // Set by the owner; told the press position (screen coordinates, z 0) after a long press chose a word.
  std::function<void(platform::Vector3)> OnSelectWordBlock;
  // Set by the owner; told each time editing starts.
  std::function<void()> OnActivateInputField;
  std::vector<std::string> logList;

  // A field of this size under parent: its label fills it, its option box hidden above it.
  static CopyInputField_TMP* BuildUnder(platform::GameObject* parent, const char* name, platform::Vector2 size);

  bool isTextDeleted() const { return beforeTextLength > textLength(); }
  int selectionStringAnchorPosition() const { return anchorPosition(); }

  void SetLogText(std::string log);
  // Ends editing; the keyboard goes with it. clearSelection is kept for callers and changes nothing.
  void DeactivateInputField(bool clearSelection, bool hideKeyboard);
  std::string GetSelectedString() const;
  // Shows the option box at pos (local to the field's parent space), pulled inside the screen.
  void SetLongTabOption(platform::Vector3 pos);
  // After a deletion: removes the empty tag pairs that now meet at the caret.
  void RemoveEmptyRichText();
  // Puts an empty tag pair at the caret, the caret between its tags.
  void InsertRichTag(RichTagType type);

  bool Backspace() override;
  void OnPointerDown(const platform::PointerEventData& e) override;
  void OnPointerUp(const platform::PointerEventData& e) override;
  void OnPointerClick() override;
  void OnBeginDrag(const platform::PointerEventData& e) override;
  void OnDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnEditBegan() override;

 private:
  void SelectWordBlock();
  double Now() const;
};
