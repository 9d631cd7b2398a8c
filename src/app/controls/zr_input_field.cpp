/*
 * Wraps a native text control so that its raised changes are cleaned and cut before owners hear
 * them. Build assembles the control, its labels and the wrapper, and Bind hooks the wrapper to the
 * control's change event. From there a raised change runs through OnNativeValueChanged, which
 * writes back corrected text and then notifies the owners. The remaining methods mostly pass
 * straight to the control, which holds the text, and turn into no-ops or plain defaults while
 * there is none.
 */
#include "app/controls/zr_input_field.h"

#include "platform/scene/game_object.h"
#include "platform/text/utf16.h"

using platform::GameObject;

ZRInputField* ZRInputField::Build(GameObject& field, platform::text::LineKind lineKind) {
  auto* native = field.AddComponent<platform::NativeInputField>();
  GameObject* text = GameObject::Create("Text", &field);
  text->transform().Stretch();
  native->textComponent = text->AddComponent<platform::Text>();
  GameObject* placeholder = GameObject::Create("Placeholder", &field);
  placeholder->transform().Stretch();
  native->placeholder = placeholder->AddComponent<platform::Text>();
  auto* input = field.AddComponent<ZRInputField>();
  input->nativeInput = native;
  input->lineKind_ = lineKind;
  // Needed even though Awake binds too: an Awake that ran before nativeInput was set has returned
  // without binding.
  input->Bind();
  return input;
}

void ZRInputField::Bind() {
  if (bound_ || !nativeInput) return;
  bound_ = true;
  // Subscribed before any owner can be, so owners only ever hear the cut text.
  nativeInput->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { OnNativeValueChanged(text); });
}

void ZRInputField::OnNativeValueChanged(const std::string& text) {
  std::string shown = platform::text::CleanTypedText(text, TextLineKind());
  // Cleaning comes first, so removed characters use up none of the limit.
  const int limit = CharacterLimit();
  if (limit > 0) shown = platform::text::CutToUtf16Units(shown, static_cast<size_t>(limit));
  if (shown != text) {
    // Written without an event, since a raised one would bring this method back in. The caret
    // moves only when the text was altered, so ordinary typing in the middle keeps its place.
    nativeInput->SetText(std::move(shown), false);
    nativeInput->SetCaretToTextEnd(false);
  }
  // Read from the control, because shown may have been moved from by now.
  onValueChanged_.OnNext(nativeInput->text());
}

platform::text::LineKind ZRInputField::TextLineKind() const {
  // Decided at each change, so a line limit set after Build still counts.
  return LineLimit() == 1 ? platform::text::LineKind::SingleLine : lineKind_;
}

const std::string& ZRInputField::Text() const {
  static const std::string kNone;
  return nativeInput ? nativeInput->text() : kNone;
}

void ZRInputField::SetText(std::string text, bool invokeTextChangeEvent) {
  if (nativeInput) nativeInput->SetText(std::move(text), invokeTextChangeEvent);
}

void ZRInputField::SetCharacterLimit(int limit) {
  if (nativeInput) nativeInput->SetCharacterLimit(limit);
}

void ZRInputField::SetLineLimit(int lines) {
  if (nativeInput) nativeInput->SetLineLimit(lines);
}

void ZRInputField::SetPlaceHolderText(std::string text) {
  if (nativeInput) nativeInput->SetPlaceholderText(std::move(text));
}

void ZRInputField::SetSecret(bool secret) {
  if (nativeInput && nativeInput->textComponent) nativeInput->textComponent->secret = secret;
}

bool ZRInputField::IsSecret() const {
  return nativeInput && nativeInput->textComponent && nativeInput->textComponent->secret;
}

void ZRInputField::SetTextColor(platform::Color color) {
  if (nativeInput) nativeInput->SetTextColor(color);
}

platform::Vector2 ZRInputField::SizeDelta() const {
  return nativeInput ? nativeInput->transform().sizeDelta : platform::Vector2{};
}

void ZRInputField::SetInputEnabled(bool enabled) {
  if (nativeInput) nativeInput->SetEnabled(enabled);
}

void ZRInputField::SetCaretToTextEnd(bool invokeCaretPositonChangeEvent) {
  if (nativeInput) nativeInput->SetCaretToTextEnd(invokeCaretPositonChangeEvent);
}

void ZRInputField::Select() {
  if (nativeInput) nativeInput->Select();
}

platform::Subject<const std::string&, platform::EndEditReason>& ZRInputField::OnEndEdit() {
  return nativeInput ? nativeInput->OnEndEdit() : noEndEdit_;
}
