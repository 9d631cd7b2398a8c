/*
 * Drives the rich-text input field through a real scene with a hand-moved clock, so that presses,
 * drags and waiting give the same result on every run. The fixture builds one canvas, field and
 * log pane, and the tests act on them either by direct calls or through the scene's pointers. Most
 * tests walk a table of cases on one shared field, so each case sets its own text and selection
 * before it acts. Expected positions are UTF-16 units, which is why an emoji counts as two.
 */
#include "kit/writing/copy_input_field_tmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using RichTag = CopyInputField_TMP::RichTagType;

constexpr const char* kSmile = "\xF0\x9F\x98\x80";  // one character, two UTF-16 units

// Joins separate literals. Text after an emoji has to start a new literal when its first letter is
// a hex digit: in "\x80b" the b would be read as part of the escape.
std::string S(std::initializer_list<const char*> parts) {
  std::string out;
  for (const char* p : parts) out += p;
  return out;
}

class RichTextFieldTest : public ::testing::Test {
 protected:
  RichTextFieldTest() {
    auto clock = std::make_unique<platform::ManualClock>();
    // The plain pointer is taken before the clock moves into the runtime, since the tests still
    // need it to advance time.
    clock_ = clock.get();
    runtime_ = std::make_unique<platform::Runtime>(std::move(clock));
    GameObject* canvas = GameObject::Create("Canvas", &runtime_->scene().root());
    canvas->transform().sizeDelta = {1080, 2400};
    canvas->transform().anchoredPosition = {540, 1200};
    field_ = CopyInputField_TMP::BuildUnder(canvas, "Input", {800, 400});
    field_->logText = GameObject::Create("Log", canvas)->AddComponent<platform::Text>();
    runtime_->Tick();
  }
  // Text as it stood before a deletion, the deletion at caret, then the field's tidy-up after it.
  void DeleteBefore(const std::string& text, int caret) {
    field_->SetText(text);
    // This first call only records the length of the full text. Without it the field has no longer
    // text to compare with, and the call after Backspace could not tell that something was
    // deleted.
    field_->RemoveEmptyRichText();
    field_->Select();
    field_->SetSelection(caret, caret);
    field_->Backspace();
    field_->RemoveEmptyRichText();
  }
  // The rect's origin is its lower left corner and y grows upwards, so the top is y plus height
  // and the tests subtract their downward offsets.
  Vector2 TopLeft() const {
    const platform::Rect box = field_->textComponent->transform().worldRect();
    return {box.x, box.y + box.height};
  }
  // Moves time in steps of 0.1 with a tick after each, so the field's Update sees the wait pass as
  // frames. A length between two steps is rounded up: 2.05 gives 21 steps, or 2.1 seconds.
  void RunFor(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      clock_->Advance(0.1);
      runtime_->Tick();
    }
  }

  platform::ManualClock* clock_ = nullptr;
  std::unique_ptr<platform::Runtime> runtime_;
  CopyInputField_TMP* field_ = nullptr;
};

TEST_F(RichTextFieldTest, TheLogPaneKeepsTheThirteenNewestLines) {
  for (int i = 1; i <= 20; ++i) field_->SetLogText("line " + std::to_string(i));
  ASSERT_EQ(field_->logList.size(), CopyInputField_TMP::kLogLines);
  EXPECT_EQ(field_->logList.front(), "line 8");
  EXPECT_EQ(field_->logText->text.substr(0, 14), "line 8\nline 9\n");
  EXPECT_EQ(field_->logText->text.substr(field_->logText->text.size() - 7), "line 20");

  field_->logText = nullptr;
  field_->SetLogText("unseen");
  EXPECT_EQ(field_->logList.back(), "line 20") << "without a pane nothing is kept";
}

TEST_F(RichTextFieldTest, ItsOwnEventsWriteTheirFixedLogLines) {
  int activations = 0;
  field_->OnActivateInputField = [&] { ++activations; };
  runtime_->scene().Tap(&field_->gameObject());
  field_->Deselect();
  EXPECT_EQ(activations, 1);
  // The order is part of the check: the click is logged before the selection it causes, and losing
  // the selection is logged before editing ends and the keyboard goes.
  EXPECT_EQ(field_->logList,
            (std::vector<std::string>{"InputField - OnPointerClick", "InputField - OnSelect", "Activated Input Field",
                                      "InputField - OnDeselect", "DeActivated Input Field", "Keyboard Hide"}));
}

TEST_F(RichTextFieldTest, AnEmptyPairMeetingTheCaretAfterADeletionGoesWhole) {
  struct Case {
    const char* name;
    std::string before;
    int caret;  // where the deleted character ended
    std::string after;
    int caretAfter;
  } const cases[] = {
      {"a bold pair at 0", "<B>x</B>abc", 4, "abc", 0},
      {"an italic pair at the end", "ab<i>x</i>", 6, "ab", 2},
      {"behind an emoji", S({kSmile, "<U>x</U>"}), 6, kSmile, 2},
      {"an emoji inside the pair", S({"a<B>", kSmile, "</B>"}), 6, "a", 1},
      {"nested pairs", "<B><i>x</i></B>", 7, "", 0},
      {"a deletion elsewhere", "a<B>x</B>bc", 11, "a<B>x</B>b", 10},
      {"no closing bracket after the caret", "q><z", 4, "q><", 3},
      {"no opening bracket before the caret", "zab><c", 1, "ab><c", 0},
  };
  // For "<B>x</B>abc" with the caret at 4, the deletion leaves "<B></B>abc" with the caret at 3,
  // between the tags. The tidy-up then takes all seven units and the caret lands at 0. Nested
  // pairs show that it goes on until no empty pair meets the caret.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteBefore(c.before, c.caret);
    EXPECT_EQ(field_->text(), c.after);
    EXPECT_EQ(field_->stringPosition(), c.caretAfter);
    EXPECT_EQ(field_->stringSelectPosition(), c.caretAfter);
  }
}

TEST_F(RichTextFieldTest, TheLengthSeenLastStaysWhenTheTidyUpStops) {
  // Four units are recorded first. The three-unit text then counts as a deletion, but the tidy-up
  // finds no readable pair and leaves the record at 4. The seven-unit text is longer than 4, so
  // its empty pair stays and the record moves to 7.
  field_->SetText("q><z");
  field_->RemoveEmptyRichText();
  EXPECT_EQ(field_->beforeTextLength, 4);
  field_->SetText("q><");
  EXPECT_TRUE(field_->isTextDeleted());
  field_->SetSelection(3, 3);
  field_->RemoveEmptyRichText();
  EXPECT_EQ(field_->beforeTextLength, 4) << "stopped at a pair it could not read";
  field_->SetText("<B></B>");
  field_->SetSelection(3, 3);
  field_->RemoveEmptyRichText();
  EXPECT_EQ(field_->text(), "<B></B>") << "a longer text is not a deletion";
  EXPECT_EQ(field_->beforeTextLength, 7);
  EXPECT_TRUE(field_->logList.empty()) << "nothing removed, nothing logged";
}

TEST_F(RichTextFieldTest, AnInsertedTagPairPutsTheCaretBetweenItsTags) {
  struct Case {
    const char* name;
    std::string text;
    int anchor;
    int focus;
    RichTag type;
    std::string after;
    int caret;
  } const cases[] = {
      {"bold on an empty field", "", 0, 0, RichTag::Bold, "<B></B>", 3},
      {"italic in lower case", "", 0, 0, RichTag::Italic, "<i></i>", 3},
      {"underline in upper case", "", 0, 0, RichTag::UnderLine, "<U></U>", 3},
      {"at the start of a text", "ab", 0, 0, RichTag::Bold, "<B></B>ab", 3},
      {"behind an emoji at the end", kSmile, 2, 2, RichTag::Bold, S({kSmile, "<B></B>"}), 5},
      {"with a range selected nothing goes in", "abcdef", 1, 4, RichTag::Bold, "abcdef", 4},
      {"a range near the end keeps the caret inside", "abc", 1, 2, RichTag::Italic, "abc", 3},
  };
  // The expected carets all fit one sum, three units on from the anchor and held to the text
  // length. Behind the emoji 2 + 3 = 5; with ranges, 1 + 3 = 4 in "abcdef", while in "abc" the 4
  // is held to 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the editing begun by the case before, so the focus checks below prove that
    // InsertRichTag itself brings the focus back.
    field_->DeactivateInputField(false, true);
    field_->SetText(c.text);
    field_->SetSelection(c.anchor, c.focus);
    field_->InsertRichTag(c.type);
    EXPECT_EQ(field_->text(), c.after);
    EXPECT_EQ(field_->stringPosition(), c.caret);
    EXPECT_EQ(field_->stringSelectPosition(), c.caret);
    EXPECT_TRUE(field_->isFocused());
    EXPECT_EQ(runtime_->scene().eventSystem().currentSelectedGameObject(), &field_->gameObject());
  }
}

TEST_F(RichTextFieldTest, TheSelectedStringTakesTheTagsItsBoundsTouch) {
  struct Case {
    const char* name;
    std::string text;
    int anchor;
    int focus;
    std::string shown;
  } const cases[] = {
      {"no selection", "abc", 2, 2, "2-2"},
      {"plain", "abcd", 1, 3, "1-3 : bc"},
      {"backwards", "abcd", 3, 1, "3-1 : bc"},
      {"starting right behind a tag", "<B>abc</B>", 3, 5, "3-5 : <B>ab"},
      {"a tag at 0 is not reached back from 0", "<i>x</i>", 0, 4, "0-4 : <i>x"},
      {"ending on an opening bracket", "ab<B>c", 0, 3, "0-3 : ab<B>"},
      {"a tag at the end", "x<B></B>", 1, 5, "1-5 : <B></B>"},
      {"no opening bracket before a closing one", "a>bc", 2, 4, "2-4 : bc"},
      {"no closing bracket after an opening one", "ab<c", 0, 3, "0-3 : ab<"},
      {"behind a tag after an emoji", S({kSmile, "<B>x"}), 5, 6, "5-6 : <B>x"},
      {"an emoji whole", S({"a", kSmile, "b"}), 1, 3, S({"1-3 : ", kSmile})},
  };
  // The numbers shown are the anchor and focus as set, while the text may reach further. In
  // "<B>abc</B>" the range 3-5 starts just behind a closing bracket, so the text reaches back to
  // take "<B>". In "ab<B>c" the range 0-3 ends just after an opening bracket, so it runs on to the
  // closing one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field_->SetText(c.text);
    field_->SetSelection(c.anchor, c.focus);
    EXPECT_EQ(field_->GetSelectedString(), c.shown);
  }
}

TEST_F(RichTextFieldTest, TheCompositionCountsInTheSelectedStringWithinTheText) {
  field_->SetText("가나다");
  field_->SetSelection(1, 3);
  // The one composed unit shifts both ends: the anchor goes from 1 to 2, and the focus from 3 to
  // 4, which is past the three-unit text and is held to 3.
  field_->SetCompositionString("라");
  EXPECT_EQ(field_->selectionStringAnchorPosition(), 2);
  EXPECT_EQ(field_->GetSelectedString(), "2-3 : 다") << "the focus past the end stays at the end";
}

TEST_F(RichTextFieldTest, AnOptionBoxPassingAScreenEdgeIsPulledInsideWithAMargin) {
  const float screenWidth = 1080;
  struct Case {
    const char* name;
    float x;  // where the box's centre is asked, in the field's parent space
    float left;
    float right;
  } const cases[] = {
      {"inside", 0, 540 - 180, 540 + 180},
      {"past the right edge", 500, screenWidth - 10 - 360, screenWidth - 10},
      {"past the left edge", -500, 10, 10 + 360},
  };
  GameObject* box = field_->m_LongtabOption;
  // The box is 360 wide and the parent's centre lies at 540. Asked at 500, it would reach 540 +
  // 500 + 180 = 1220, past 1080, so its right edge is set to 1070 and its left to 710.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hidden again before each case, so the check below shows that the call itself brings the box
    // up.
    box->SetActive(false);
    field_->SetLongTabOption({c.x, 100, 0});
    EXPECT_TRUE(box->activeSelf());
    const platform::Rect shown = box->transform().worldRect();
    EXPECT_FLOAT_EQ(shown.x, c.left);
    EXPECT_FLOAT_EQ(shown.x + shown.width, c.right);
  }
}

TEST_F(RichTextFieldTest, APressHeldTwoSecondsSelectsTheWordUnderIt) {
  // The fixed measurer: Latin letters 14 wide, blanks 7, Hangul and emoji 28; lines 33.6 apart.
  struct Case {
    const char* name;
    std::string text;
    Vector2 at;  // from the label's top left, y down
    double held;
    bool dragged;
    std::string selected;
  } const cases[] = {
      {"the second word", "hello world\nnext", {80, 10}, 2.0, false, "6-11 : world"},
      {"the last word of the text", "hello world\nnext", {10, 40}, 2.0, false, "12-16 : next"},
      {"emoji words", S({kSmile, kSmile, " ", kSmile}), {40, 10}, 2.0, false, S({"0-4 : ", kSmile, kSmile})},
      {"behind a tag", "<B>bold</B> x", {10, 10}, 2.0, false, "0-11 : <B>bold</B>"},
      {"released earlier", "hello world", {80, 10}, 1.9, false, ""},
      {"dragged", "hello world", {80, 10}, 2.0, true, ""},
  };
  // The offsets follow from the letter widths. "hello" takes 70 and the blank 7, so x 80 falls in
  // the 'w' that starts at 77; y 40 is past 33.6 and so on the second line. An empty selected text
  // marks a case where no word may be chosen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field_->DeactivateInputField(false, true);
    field_->SetText(c.text);
    field_->SetSelection(0, 0);
    std::vector<platform::Vector3> told;
    field_->OnSelectWordBlock = [&](platform::Vector3 p) { told.push_back(p); };
    const Vector2 press{TopLeft().x + c.at.x, TopLeft().y - c.at.y};
    ASSERT_TRUE(runtime_->scene().pointers().Press(press));
    if (c.dragged) runtime_->scene().pointers().MoveBy({0, -40});
    if (c.held < 2) {
      RunFor(c.held);
      runtime_->scene().pointers().Release();
      // Time runs on past two seconds after the release, which shows that letting go cancels the
      // long press rather than delaying it.
      RunFor(1.0);
    } else {
      // The extra 0.05 buys one more step, so rounding in the summed tenths cannot leave the press
      // just short of two seconds.
      RunFor(c.held + 0.05);
      runtime_->scene().pointers().Release();
    }
    const bool chosen = !c.selected.empty();
    if (chosen) {
      EXPECT_EQ(field_->GetSelectedString(), c.selected);
    } else {
      EXPECT_FALSE(field_->hasSelection());
    }
    ASSERT_EQ(told.size(), chosen ? 1u : 0u);
    if (chosen) {
      EXPECT_FLOAT_EQ(told[0].x, press.x);
      EXPECT_FLOAT_EQ(told[0].y, press.y);
      EXPECT_EQ(told[0].z, 0);
      EXPECT_NE(std::find(field_->logList.begin(), field_->logList.end(), "LongPressed!!"), field_->logList.end());
      EXPECT_NE(std::find(field_->logList.begin(), field_->logList.end(), "Selected String : " + c.selected),
                field_->logList.end());
    }
  }
}

TEST_F(RichTextFieldTest, ADragAfterALongPressMovesTheFocusToTheFinger) {
  field_->SetText("hello world");
  const Vector2 press{TopLeft().x + 10, TopLeft().y - 10};
  ASSERT_TRUE(runtime_->scene().pointers().Press(press));
  RunFor(2.1);
  EXPECT_EQ(field_->GetSelectedString(), "0-5 : hello");
  // The 'w' spans 77 to 91 with its middle at 84, so 88 rounds to the position behind it, 7. The
  // anchor stays at the start of the word chosen by the long press.
  runtime_->scene().pointers().MoveTo({TopLeft().x + 88, press.y});  // the right half of the 'w'
  EXPECT_EQ(field_->GetSelectedString(), "0-7 : hello w");
  runtime_->scene().pointers().Release();
}

}  // namespace
