/*
 * Drives two input fields in a scene on a manual clock and checks what they report while text is
 * typed, focus moves and lines are added. The fixture subscribes to both fields and to the
 * keyboard's height and writes what it hears into shared vectors, so a test acts on a field and
 * then compares a whole list, which checks order and absence as well as presence. Those lists grow
 * through a test, so a test that repeats a scenario clears them first.
 */
#include "platform/scene/input/native_input_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

class NativeInputFieldTest : public ::testing::Test {
 protected:
  // The height is set before any field can take focus, and the height listener is attached before
  // the fields exist, so heights_ holds each change from the start of the test.
  NativeInputFieldTest() : runtime_(std::make_unique<ManualClock>()) {
    runtime_.keyboard().SetShownHeight(kKeyboard);
    runtime_.keyboard().OnHeightChanged().Subscribe(lifetime_, [this](int h) { heights_.push_back(h); });
    a_ = Make("A", 100);
    b_ = Make("B", 300);
  }
  // Each field is 600 by 60. With the two at y 100 and 300 their rectangles stay apart, so a tap
  // at one is not caught by the other.
  NativeInputField* Make(const char* name, float y) {
    GameObject* go = GameObject::Create(name, &runtime_.scene().root());
    go->transform().sizeDelta = {600, 60};
    go->transform().anchoredPosition = {400, y};
    auto* field = go->AddComponent<NativeInputField>();
    field->textComponent = GameObject::Create("Text", go)->AddComponent<Text>();
    field->placeholder = GameObject::Create("Placeholder", go)->AddComponent<Text>();
    field->OnValueChanged().Subscribe(lifetime_,
                                      [this, name](const std::string& t) { changes_.push_back(name + (":" + t)); });
    field->OnBeginEdit().Subscribe(lifetime_, [this, name] { edits_.push_back(std::string("begin ") + name); });
    field->OnEndEdit().Subscribe(lifetime_, [this, name](const std::string& t, EndEditReason r) {
      // The entry ends with the field's text, so ending an empty field gives "end A " with a
      // trailing space.
      edits_.push_back(std::string("end ") + name + " " + t);
      reasons_.push_back(r);
    });
    return field;
  }

  static constexpr int kKeyboard = 840;
  Runtime runtime_;
  Lifetime lifetime_;
  NativeInputField* a_ = nullptr;
  NativeInputField* b_ = nullptr;
  std::vector<std::string> changes_;
  std::vector<std::string> edits_;
  std::vector<EndEditReason> reasons_;
  std::vector<int> heights_;
};

TEST_F(NativeInputFieldTest, OnlyTypingAndAnAskedForWriteRaiseTheChange) {
  a_->SetText("조용히", false);
  a_->SetText("알림", true);
  a_->SetText("알림", true);  // the same text is no change
  EXPECT_TRUE(a_->Type("알림장"));
  // Typing the same text again is still accepted, hence true, but adds no entry to changes_.
  EXPECT_TRUE(a_->Type("알림장"));
  // The silent write leaves no entry, and the repeated write and the repeated typing add none, so
  // five calls leave two entries.
  EXPECT_EQ(changes_, (std::vector<std::string>{"A:알림", "A:알림장"}));
  EXPECT_EQ(a_->textComponent->text, "알림장");
  EXPECT_FALSE(a_->placeholder->gameObject().activeSelf());
  a_->Type("");
  EXPECT_TRUE(a_->placeholder->gameObject().activeSelf());

  // A field that is switched off refuses typing and keeps its text, here the empty string typed
  // just before.
  a_->SetEnabled(false);
  EXPECT_FALSE(a_->Type("꺼진 입력"));
  EXPECT_EQ(a_->text(), "");
}

TEST_F(NativeInputFieldTest, CaretCountsUnitsAndItsEventIsRaisedOnlyWhenAsked) {
  std::vector<int> carets;
  a_->OnCaretPositionChanged().Subscribe(lifetime_, [&carets](int c) { carets.push_back(c); });
  // The emoji takes two UTF-16 units, so this text is 1 + 2 + 1 = 4 units long and its end is
  // caret position 4, not 3.
  a_->Type("가😀나", 1);
  EXPECT_EQ(a_->caretPosition(), 1);
  a_->SetCaretToTextEnd(false);
  EXPECT_EQ(a_->caretPosition(), 4);
  a_->SetText("가", false);  // a caret past the end comes back to it
  EXPECT_EQ(a_->caretPosition(), 1);
  // A caret beyond the text is brought back to its end, so 99 becomes 3.
  a_->Type("가나다", 99);
  EXPECT_EQ(a_->caretPosition(), 3);
  // Typing, a silent write and a silent caret move have all shifted the caret by now, and none of
  // them raised the event.
  EXPECT_TRUE(carets.empty());
  a_->SetCaretToTextEnd(true);
  EXPECT_EQ(carets, (std::vector<int>{3}));
  // The renderer counts its end-of-text character.
  EXPECT_EQ(a_->characterCount(), 4);
}

TEST_F(NativeInputFieldTest, LinesPastTheLineLimitAreDropped) {
  struct Case {
    int limit;
    std::string typed, kept;
  };
  // Limit 0 keeps every line. A limit of n keeps n lines and the n - 1 breaks between them, so
  // three bare line breaks under limit 2 shrink to one, which separates two empty lines.
  const Case cases[] = {
      {0, "하나\n둘\n셋", "하나\n둘\n셋"}, {1, "하나\n둘", "하나"}, {2, "하나\n둘\n셋\n넷", "하나\n둘"},
      {2, "하나\n둘", "하나\n둘"},         {2, "\n\n\n", "\n"},
  };
  for (const Case& c : cases) {
    a_->SetLineLimit(c.limit);
    a_->Type(c.typed);
    EXPECT_EQ(a_->text(), c.kept) << c.limit << " " << c.typed;
  }
}

TEST_F(NativeInputFieldTest, SelectShowsTheKeyboardAndEveryEndReasonHidesIt) {
  const EndEditReason reasons[] = {EndEditReason::UserDeselect, EndEditReason::KeyboardCancel,
                                   EndEditReason::KeyboardDone, EndEditReason::KeyboardNext,
                                   EndEditReason::ProgrammaticDeselect};
  for (EndEditReason reason : reasons) {
    // The same field serves every reason, so the records are emptied for each pass to hold just
    // one begin and one end.
    edits_.clear();
    reasons_.clear();
    a_->Type("글");
    a_->Select();
    a_->Select();  // already focused: no second begin
    EXPECT_TRUE(a_->isFocused());
    EXPECT_EQ(runtime_.keyboard().height(), kKeyboard);
    a_->EndEdit(reason);
    a_->EndEdit(reason);  // nothing left to end
    EXPECT_FALSE(a_->isFocused());
    EXPECT_EQ(runtime_.keyboard().height(), 0);
    EXPECT_EQ(edits_, (std::vector<std::string>{"begin A", "end A 글"}));
    EXPECT_EQ(reasons_, (std::vector<EndEditReason>{reason}));
  }
}

TEST_F(NativeInputFieldTest, FocusMovingToAnotherInputEndsTheFirstAndKeepsTheKeyboardUp) {
  a_->Select();
  b_->Select();
  EXPECT_FALSE(a_->isFocused());
  EXPECT_TRUE(b_->isFocused());
  // The first field's end comes before the second's begin, so a listener does not see two edits
  // open at once.
  EXPECT_EQ(edits_, (std::vector<std::string>{"begin A", "end A ", "begin B"}));
  EXPECT_EQ(reasons_, (std::vector<EndEditReason>{EndEditReason::UserDeselect}));
  // A single entry proves that the keyboard did not drop to 0 and rise again while focus moved.
  EXPECT_EQ(heights_, (std::vector<int>{kKeyboard}));
}

TEST_F(NativeInputFieldTest, ATapFocusesAndASwitchedOffOrDestroyedInputEndsItsEdit) {
  EXPECT_EQ(runtime_.scene().Tap(&a_->gameObject()), TapResult::Clicked);
  EXPECT_TRUE(a_->isFocused());
  a_->SetEnabled(false);
  EXPECT_FALSE(a_->isFocused());
  EXPECT_EQ(runtime_.keyboard().height(), 0);
  a_->Select();  // a switched-off input takes no focus
  EXPECT_FALSE(a_->isFocused());
  EXPECT_NE(runtime_.scene().Tap(&a_->gameObject()), TapResult::Clicked);

  b_->Select();
  GameObject::Destroy(&b_->gameObject());
  // The keyboard is checked after a frame has run, by which time the destroyed field must have let
  // go of it.
  runtime_.Tick();
  EXPECT_EQ(runtime_.keyboard().height(), 0);
  // One entry comes from switching off the first field, the other from destroying the second.
  // Neither counts as the user's own deselect.
  EXPECT_EQ(reasons_,
            (std::vector<EndEditReason>{EndEditReason::ProgrammaticDeselect, EndEditReason::ProgrammaticDeselect}));
}

TEST_F(NativeInputFieldTest, VerticalResizeFollowsTheLinesUpToTheMaximum) {
  std::vector<float> sizes;
  a_->OnSizeChanged().Subscribe(lifetime_, [&sizes](Vector2 s) { sizes.push_back(s.y); });
  a_->lineHeight = 20;
  a_->Type("하나\n둘");  // not yet resizing
  EXPECT_EQ(a_->transform().sizeDelta.y, 60);
  a_->Type("하나");
  // With one line the height is already 60, so turning the mode on reports nothing.
  a_->SetVerticalResizeMode(100);
  a_->Type("하나\n둘");
  a_->Type("하나\n둘\n셋\n넷");
  a_->Type("하나\n둘\n셋\n넷\n다섯");  // already at the maximum: no change to report
  a_->SetText("", false);
  // The starting height of 60 holds one line and each further line adds 20: two lines give 80,
  // four would give 120 but stop at 100, five stay at 100 unreported, and the emptied text returns
  // to 60. The silent SetText still reports the size.
  EXPECT_EQ(sizes, (std::vector<float>{80, 100, 60}));
  EXPECT_EQ(a_->transform().sizeDelta.x, 600);
}

TEST_F(NativeInputFieldTest, VerticalResizeCountsTheLinesTheLabelWraps) {
  a_->lineHeight = 20;
  a_->textComponent->transform().sizeDelta = {100, 40};  // three Hangul syllables of the test measurer
  a_->SetVerticalResizeMode(200);
  struct Case {
    const char* text;
    float height;
  } cases[] = {{"가나다", 60}, {"가나다라", 80}, {"가나다라마바사", 100}, {"가\n나다라마", 100}};
  // Three syllables fit on a line, so four wrap to two lines (80) and seven to three (100). In the
  // last case the break gives one line and the four syllables after it wrap to two, again 100.
  for (const Case& c : cases) {
    a_->Type(c.text);
    EXPECT_EQ(a_->transform().sizeDelta.y, c.height) << c.text;
  }
}

}  // namespace
}  // namespace platform
