/*
 * Extends the input field with word selection by long press, rich-text tags and a rolling
 * on-screen log. A press stores its event and time, Update watches the clock, and once the press
 * is long enough SelectWordBlock marks the word and reports the place; lifting, dragging or
 * disabling the field earlier cancels it. Positions count UTF-16 units while the field's text is
 * UTF-8, so methods that cut the text convert it first and convert the result back.
 */
#include "kit/writing/copy_input_field_tmp.h"

#include <algorithm>
#include <string_view>

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"

namespace {

constexpr platform::Vector2 kOptionBoxSize{360, 90};

using platform::text::ToUtf16;
using platform::text::ToUtf8;

bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// pos inside the text and moved off the second half of a pair.
size_t OnBoundary(const std::u16string& text, long pos) {
  // For "a" followed by an emoji, three units long, pos 2 falls on the pair's second half and
  // becomes 1. Pos 3, the end of the text, stays, and -5 becomes 0.
  const size_t p = static_cast<size_t>(std::clamp<long>(pos, 0, static_cast<long>(text.size())));
  return (p > 0 && p < text.size() && IsLowSurrogate(text[p])) ? p - 1 : p;
}

}  // namespace

CopyInputField_TMP* CopyInputField_TMP::BuildUnder(platform::GameObject* parent, const char* name,
                                                   platform::Vector2 size) {
  platform::GameObject* root = platform::GameObject::Create(name, parent);
  root->transform().sizeDelta = size;
  platform::GameObject* label = platform::GameObject::Create("Text", root);
  label->transform().anchorMin = {0, 0};
  label->transform().anchorMax = {1, 1};
  label->transform().sizeDelta = {0, 0};
  platform::GameObject* option = platform::GameObject::Create("LongTabOption", root);
  option->transform().sizeDelta = kOptionBoxSize;
  // Hidden here by hand, as the field learns of the option only after AddComponent and its Awake
  // may run before that.
  option->SetActive(false);
  auto* field = root->AddComponent<CopyInputField_TMP>();
  field->textComponent = label->AddComponent<platform::Text>();
  field->m_LongtabOption = option;
  return field;
}

void CopyInputField_TMP::Awake() {
  InputField::Awake();
  if (m_LongtabOption) m_LongtabOption->SetActive(false);
  OnSelect().Subscribe(lifetime(), [this] { SetLogText("InputField - OnSelect"); });
  OnDeselect().Subscribe(lifetime(), [this] {
    SetLogText("InputField - OnDeselect");
    // Submitting and then losing the selection may both arrive here; DeactivateInputField returns
    // at once when the field is no longer focused, so the end is logged once.
    DeactivateInputField(false, true);
  });
  // The keyboard's done key ends editing through the field's own path, which logs it.
  OnSubmit().Subscribe(lifetime(), [this](const std::string&) { DeactivateInputField(false, true); });
}

// The first line is logged for each press, the second only when the base reports a deletion.
bool CopyInputField_TMP::Backspace() {
  SetLogText("Delete Key Pressed!");
  if (!InputField::Backspace()) return false;
  SetLogText("Delete Called!");
  return true;
}

// Unscaled time keeps the long press the same length when the game's time is slowed or paused.
double CopyInputField_TMP::Now() const {
  platform::Runtime* runtime = platform::Runtime::TryInstance();
  return runtime ? runtime->time().unscaledTime : 0;
}

void CopyInputField_TMP::SetLogText(std::string log) {
  if (!logText) return;
  // The oldest line goes before the new one is added, so the log holds at most kLogLines. Without
  // a logText nothing is collected.
  if (logList.size() >= kLogLines) logList.erase(logList.begin());
  logList.push_back(std::move(log));
  std::string shown;
  for (const std::string& line : logList) {
    if (!shown.empty()) shown += "\n";
    shown += line;
  }
  logText->text = std::move(shown);
}

void CopyInputField_TMP::OnEditBegan() {
  SetLogText("Activated Input Field");
  if (OnActivateInputField) OnActivateInputField();
}

// hideKeyboard only decides whether the keyboard line is logged; the base ends the editing either
// way. The keyboard is asked before that call, while it may still be shown for this field.
void CopyInputField_TMP::DeactivateInputField(bool /*clearSelection*/, bool hideKeyboard) {
  if (!isFocused()) return;
  SetLogText("DeActivated Input Field");
  platform::Runtime* runtime = platform::Runtime::TryInstance();
  if (hideKeyboard && runtime && runtime->keyboard().IsShownFor(*this)) SetLogText("Keyboard Hide");
  InputField::DeactivateInputField();
}

void CopyInputField_TMP::OnDisable() {
  SetLogText("OnDisable");
  // Clearing the press keeps a field that is enabled again from finishing a long press begun
  // before it was disabled.
  isPointerDown = false;
  isLongPress = false;
  DeactivateInputField(false, true);
}

// The numbers are the unwidened anchor and focus, in that order, while the text may be widened to
// whole tags. In "<B>hi</B>", anchor 3 and focus 6 give "3-6 : <B>hi</B>": the start moves from 3
// to 0 and the end from 6 to 9. An empty selection gives just the numbers, such as "3-3".
std::string CopyInputField_TMP::GetSelectedString() const {
  const std::u16string text = ToUtf16(this->text());
  const size_t a = OnBoundary(text, anchorPosition());
  const size_t f = OnBoundary(text, focusPosition());
  if (a == f) return platform::text::Format("{0}-{1}", a, f);
  size_t start = std::min(a, f);
  size_t end = std::max(a, f);
  // A selection starting right behind a tag, or ending right inside one, takes the whole tag; without the
  // bracket that would close it the bound stays.
  if (start > 0 && text[start - 1] == u'>') {
    if (const size_t open = text.rfind(u'<', start - 1); open != std::u16string::npos) start = open;
  }
  // end is at least 1 here, because equal bounds have already returned.
  if (text[end - 1] == u'<') {
    if (const size_t close = text.find(u'>', end); close != std::u16string::npos) end = close + 1;
  }
  return platform::text::Format("{0}-{1} : {2}", a, f, ToUtf8(std::u16string_view(text).substr(start, end - start)));
}

void CopyInputField_TMP::SetLongTabOption(platform::Vector3 pos) {
  if (!m_LongtabOption) return;
  // The box is shown and placed first, since its screen rectangle is measured from that place and
  // then corrected.
  m_LongtabOption->SetActive(true);
  platform::RectTransform& box = m_LongtabOption->transform();
  box.SetLocalPosition(pos);
  platform::Runtime* runtime = platform::Runtime::TryInstance();
  const float screenWidth = runtime ? static_cast<float>(runtime->device().ScreenWidth()) : 0;
  const platform::Rect onScreen = box.worldRect();
  const float right = onScreen.center().x + onScreen.width / 2;
  const float left = onScreen.center().x - onScreen.width / 2;
  const float room = screenWidth - right;
  // On a screen 1080 wide, a box from 820 to 1180 has room -100 and moves left by 100 plus the
  // margin. A box from -80 to 280 moves right by 80 plus the margin. The right edge is tested
  // first.
  if (room < 0) {
    box.SetLocalPosition({pos.x + room - kEdgeMargin, pos.y, pos.z});
  } else if (room > 0 && left <= 0) {
    box.SetLocalPosition({pos.x - left + kEdgeMargin, pos.y, pos.z});
  }
}

void CopyInputField_TMP::RemoveEmptyRichText() {
  std::u16string text = ToUtf16(this->text());
  // Only a text that got shorter is searched. A pair just inserted by InsertRichTag makes the text
  // longer, so it stays for the user to type into.
  if (static_cast<int>(text.size()) >= beforeTextLength) {
    beforeTextLength = static_cast<int>(text.size());
    return;
  }
  bool removed = false;
  int anchor = stringPosition();
  bool blocked = false;
  // Each round removes the empty pair around the caret, so nested ones go from the inside out:
  // "<i><B></B></i>" with the caret at 6 becomes "<i></i>" with the caret at 3, then an empty
  // text.
  while (text.find(u"><") != std::u16string::npos) {
    const size_t p = OnBoundary(text, static_cast<long>(anchor) + compositionLength());
    const size_t open = p > 0 ? text.rfind(u'<', p - 1) : std::u16string::npos;
    const size_t close = text.find(u'>', p);
    if (open == std::u16string::npos || close == std::u16string::npos) {
      blocked = true;
      break;
    }
    const std::u16string tag = text.substr(open, p - open);
    // Puts a slash behind the bracket, so "<B>" gives "</B>". If text stands between the tag and
    // the caret it becomes part of this string, and the comparison below fails. Upper and lower
    // case must match.
    const std::u16string closing = tag.substr(0, 1) + u"/" + tag.substr(1);
    if (text.compare(p, closing.size(), closing) != 0) {
      blocked = true;
      break;
    }
    SetLogText(platform::text::Format("EmptyRich : {0} ~ {1} => {2}", open, close,
                                      ToUtf8(std::u16string_view(text).substr(open, tag.size() + closing.size()))));
    text.erase(open, tag.size() + closing.size());
    // The caret moves back by the length of the opening tag, to where the pair began: 6 - 3 = 3 in
    // the nested example.
    anchor = static_cast<int>(OnBoundary(text, static_cast<long>(p) - static_cast<long>(tag.size())));
    removed = true;
  }
  if (removed) {
    // The text is set before the caret, because anchor counts positions in the shortened text.
    SetTextWithoutNotify(ToUtf8(text));
    SetSelection(anchor, anchor);
  }
  // When a "><" is left that the caret does not sit in, the old length is kept. A later call then
  // searches again as long as the text is still shorter than that.
  if (!blocked) beforeTextLength = static_cast<int>(text.size());
}

void CopyInputField_TMP::InsertRichTag(RichTagType type) {
  std::string name;
  switch (type) {
    case RichTagType::Italic:
      name = "i";
      break;
    case RichTagType::UnderLine:
      name = "U";
      break;
    case RichTagType::Bold:
      name = "B";
      break;
  }
  // Read before typing, which moves the caret.
  const int anchor = stringPosition();
  // The buttons that insert tags sit beside the field; editing goes on in it.
  if (!isFocused()) Select();
  if (!hasSelection()) Type("<" + name + "></" + name + ">");
  // Adds the name and its two brackets: from position 5, "<B>" takes 5 to 7 and the caret lands on
  // 8, in front of "</B>".
  const int caret = anchor + static_cast<int>(name.size()) + 2;
  SetSelection(caret, caret);
  if (platform::Runtime* runtime = platform::Runtime::TryInstance())
    runtime->scene().eventSystem().SetSelectedGameObject(&gameObject());
}

void CopyInputField_TMP::OnPointerDown(const platform::PointerEventData& e) {
  if (e.pointerId != 0 || !interactable || !isActiveAndEnabled()) return;
  SetLogText("InputField - OnPointerDown");
  SetLogText("OnPointerDown Called");
  if (platform::Runtime* runtime = platform::Runtime::TryInstance())
    runtime->scene().eventSystem().SetSelectedGameObject(&gameObject());
  // The event is kept because SelectWordBlock later looks up the character at the place of the
  // press, when no new event is at hand.
  currentEventData = e;
  pointerDownTime = static_cast<float>(Now());
  isPointerDown = true;
  isLongPress = false;
  if (isFocused() && m_LongtabOption) m_LongtabOption->SetActive(false);
  // As a text input does, the press puts the caret at the character under it.
  if (const auto hit = CharacterAt(e.position)) {
    // A press on the right half of a character puts the caret behind it: for one of 2 units at
    // position 4 that is 6, not the middle of the pair.
    const int caret = hit->stringPosition + (hit->rightHalf ? hit->units : 0);
    SetSelection(caret, caret);
  }
}

void CopyInputField_TMP::OnPointerUp(const platform::PointerEventData&) {
  // A finger lifted before the long press is due never becomes one.
  isPointerDown = false;
}

void CopyInputField_TMP::OnPointerClick() {
  SetLogText("InputField - OnPointerClick");
  isPointerDown = false;
  isLongPress = false;
  Select();
}

void CopyInputField_TMP::Update() {
  // isLongPress is set before the word is selected and blocks this branch from then on, so a press
  // held down selects only once.
  if (isPointerDown && !isLongPress && Now() - pointerDownTime >= kLongPressSeconds) {
    SetLogText("LongPressed!!");
    isLongPress = true;
    SelectWordBlock();
    SetLogText("Selected String : " + GetSelectedString());
  }
}

// A word runs between spaces or line breaks. In "one two three" a press on the "w" at 5 finds the
// space at 3 and the one at 7 and selects 4 to 7, "two". A press on the space at 3 selects the
// word before it. A press that hits no character changes nothing and reports nothing.
void CopyInputField_TMP::SelectWordBlock() {
  SetLogText("SetSelectWordBlock Called");
  const auto hit = CharacterAt(currentEventData.position);
  if (!hit) return;
  const std::u16string text = ToUtf16(this->text());
  const size_t ci = OnBoundary(text, hit->stringPosition);
  const size_t before = ci > 0 ? text.find_last_of(u" \n", ci - 1) : std::u16string::npos;
  const size_t anchor = before == std::u16string::npos ? 0 : before + 1;
  size_t focus = text.find_first_of(u" \n", ci);
  // A text starting with a separator and pressed there would give the empty range 0 to 0; it is
  // selected to its end instead.
  if (focus == std::u16string::npos || focus == 0) focus = text.size();
  SetLogText("setSelection SetSelectWrodBlock");
  SetSelection(static_cast<int>(anchor), static_cast<int>(focus));
  // Called after the selection is set, with the place of the press, so a listener can already read
  // the marked word.
  if (OnSelectWordBlock) OnSelectWordBlock({currentEventData.position.x, currentEventData.position.y, 0});
}

void CopyInputField_TMP::OnBeginDrag(const platform::PointerEventData& e) { dragBeginPos = e.position; }

// After a long press the drag moves the end of the selection, and over no character it leaves it
// alone. Before that, a drag drops the press, so Update no longer turns it into a long one.
void CopyInputField_TMP::OnDrag(const platform::PointerEventData& e) {
  if (isLongPress) {
    if (const auto hit = CharacterAt(e.position)) {
      const int focus = hit->stringPosition + (hit->rightHalf ? hit->units : 0);
      SetSelection(stringPosition(), focus);
    }
    return;
  }
  // Without a long press the drag scrolls; the field shows its whole text, so the turn is only recorded.
  isPointerDown = false;
  SetLogText("OnScroll");
}

// Only logs: a selection made by dragging stays when the finger lifts.
void CopyInputField_TMP::OnEndDrag(const platform::PointerEventData&) { SetLogText("InputField - OnEndDrag"); }
