/*
 * Checks InputField inside a running scene: focus and the keyboard, positions in UTF-16 units,
 * typing and deleting, the order of events, and finding the character under a point. The fixture
 * makes one input with a child label, and the tests drive it by taps or direct calls, then read
 * back its state, the keyboard's height or a list of events heard. Emoji and Hangul appear because
 * one emoji takes two units and a Hangul syllable one, which tells units apart from characters and
 * bytes.
 */
#include "platform/scene/input/input_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input/native_input_field.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() : runtime_(std::make_unique<ManualClock>()) {
    // Gives the keyboard a height when shown, so 700 means it is up and 0 that it is hidden.
    runtime_.keyboard().SetShownHeight(700);
    GameObject* go = GameObject::Create("Email", &runtime_.scene().root());
    go->transform().sizeDelta = {600, 80};
    input_ = go->AddComponent<InputField>();
    input_->textComponent = GameObject::Create("Text", go)->AddComponent<Text>();
  }
  Runtime runtime_;
  InputField* input_ = nullptr;
};

TEST_F(InputFieldTest, ATapFocusesAndShowsTheKeyboardUntilDeactivated) {
  EXPECT_EQ(runtime_.scene().Tap(&input_->gameObject()), TapResult::Clicked);
  EXPECT_TRUE(input_->isFocused());
  EXPECT_EQ(runtime_.keyboard().height(), 700);
  input_->DeactivateInputField();
  EXPECT_FALSE(input_->isFocused());
  EXPECT_EQ(runtime_.keyboard().height(), 0);

  // Deactivated first, so that the second tap would have to gain focus anew to fail the check.
  input_->interactable = false;
  EXPECT_NE(runtime_.scene().Tap(&input_->gameObject()), TapResult::Clicked);
  EXPECT_FALSE(input_->isFocused());
}

TEST_F(InputFieldTest, FocusIsLostToAnotherInputAndWhenHidden) {
  GameObject* other = GameObject::Create("Native", &runtime_.scene().root());
  auto* native = other->AddComponent<NativeInputField>();
  input_->ActivateInputField();
  native->Select();
  EXPECT_FALSE(input_->isFocused());
  // The keyboard passes straight from one input to the other, so its height does not drop in
  // between.
  EXPECT_EQ(runtime_.keyboard().height(), 700);

  input_->ActivateInputField();
  EXPECT_FALSE(native->isFocused());
  // Hiding the object reaches the input through OnDisable, which ends the edit and hides the
  // keyboard.
  input_->gameObject().SetActive(false);
  EXPECT_FALSE(input_->isFocused());
  EXPECT_EQ(runtime_.keyboard().height(), 0);
}

TEST_F(InputFieldTest, TextIsShownOnItsLabel) {
  input_->SetText("name@example.com");
  EXPECT_EQ(input_->text(), "name@example.com");
  EXPECT_EQ(input_->textComponent->text, "name@example.com");
}

constexpr const char* kSmile = "\xF0\x9F\x98\x80";  // one character, two UTF-16 units

// The text is "a" at unit 0, the emoji at 1 and 2, and "b" at 3, so 4 is the end and 2 is the one
// position that must move, back to 1.
TEST_F(InputFieldTest, PositionsCountUnitsAndNeverSplitAPair) {
  input_->SetText(std::string("a") + kSmile + "b");
  EXPECT_EQ(input_->textLength(), 4);
  struct Case {
    const char* name;
    int asked;
    int kept;
  } const cases[] = {
      {"before the pair", 1, 1}, {"inside the pair", 2, 1}, {"behind the pair", 3, 3},
      {"past the end", 9, 4},    {"below zero", -2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input_->SetSelection(c.asked, c.asked);
    EXPECT_EQ(input_->stringPosition(), c.kept);
    EXPECT_EQ(input_->stringSelectPosition(), c.kept);
  }
}

TEST_F(InputFieldTest, TypingReplacesTheSelectionWithinTheLimitAndDeleteTakesAPairWhole) {
  std::vector<std::string> heard;
  input_->OnValueChanged().Subscribe(input_->lifetime(), [&](const std::string& t) { heard.push_back(t); });
  EXPECT_FALSE(input_->Type("x")) << "not being edited";
  input_->Select();
  input_->SetCharacterLimit(5);
  ASSERT_TRUE(input_->Type("abc"));
  input_->SetSelection(1, 2);
  // Replaces "b" with two emoji. The limit of 5 less the two units kept leaves 3, so one pair fits
  // and the third unit stays unused instead of holding half a pair.
  input_->Type(std::string(kSmile) + kSmile);
  EXPECT_EQ(input_->text(), std::string("a") + kSmile + "c") << "the second pair does not fit the limit of 5";
  EXPECT_EQ(input_->stringPosition(), 3);
  // The caret stands at 3, right behind the emoji, so the whole pair goes and the caret ends at 1.
  input_->Backspace();
  EXPECT_EQ(input_->text(), "ac");
  EXPECT_EQ(input_->stringPosition(), 1);
  // The refused "x" left no event; each change that took effect left one.
  EXPECT_EQ(heard, (std::vector<std::string>{"abc", std::string("a") + kSmile + "c", "ac"}));
  input_->SetText("ac");
  EXPECT_EQ(heard.size(), 3u) << "an equal text changes nothing";
}

TEST_F(InputFieldTest, ASelectionPastANewShorterTextMovesToItsEnd) {
  input_->SetText("abcdef");
  struct Case {
    const char* name;
    int anchor;
    int focus;
    int anchorAfter;
    int focusAfter;
  } const cases[] = {{"anchor past the end", 5, 1, 3, 3}, {"focus past the end", 1, 5, 1, 3}, {"inside", 1, 2, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restored for each case, since the previous one left "abc", in which position 5 could not be
    // set.
    input_->SetText("abcdef");
    input_->SetSelection(c.anchor, c.focus);
    input_->SetText("abc");
    EXPECT_EQ(input_->stringPosition(), c.anchorAfter);
    EXPECT_EQ(input_->stringSelectPosition(), c.focusAfter);
  }
}

// The selection stands at 2 and one composed syllable adds 1, so outside positions read 3 while
// the string position stays 2. Once typed, the syllable is counted in the text and no longer as
// composition, and the outside position is still 3.
TEST_F(InputFieldTest, TheCompositionStringCountsInThePositionsSeenFromOutside) {
  input_->SetText("가나");
  input_->SetSelection(2, 2);
  input_->SetCompositionString("다");
  EXPECT_EQ(input_->anchorPosition(), 3);
  EXPECT_EQ(input_->focusPosition(), 3);
  EXPECT_EQ(input_->stringPosition(), 2);
  input_->Select();
  input_->Type("다");
  EXPECT_EQ(input_->compositionLength(), 0) << "typed, the composition is part of the text";
  EXPECT_EQ(input_->anchorPosition(), 3);
}

TEST_F(InputFieldTest, SelectDeselectSubmitAndEndEditAreHeardInOrder) {
  std::vector<std::string> heard;
  input_->OnSelect().Subscribe(input_->lifetime(), [&] { heard.push_back("select"); });
  input_->OnDeselect().Subscribe(input_->lifetime(), [&] { heard.push_back("deselect"); });
  input_->OnSubmit().Subscribe(input_->lifetime(), [&](const std::string& t) { heard.push_back("submit " + t); });
  input_->OnEndEdit().Subscribe(input_->lifetime(), [&](const std::string& t) { heard.push_back("end " + t); });
  input_->SetText("hi");
  runtime_.scene().Tap(&input_->gameObject());
  EXPECT_EQ(runtime_.scene().eventSystem().currentSelectedGameObject(), &input_->gameObject());
  // The first Submit ends the edit, so the second finds no focus and is silent.
  input_->Submit();
  input_->Submit();
  input_->Select();
  input_->Deselect();
  // With the edit already over, this one adds "deselect" but no second "end hi".
  input_->Deselect();
  EXPECT_EQ(heard,
            (std::vector<std::string>{"select", "submit hi", "end hi", "select", "deselect", "end hi", "deselect"}))
      << "an input not being edited neither submits nor ends again";
}

TEST_F(InputFieldTest, TheCharacterCountIsTheShownUnitsAndTheEndOfText) {
  struct Case {
    const char* name;
    std::string text;
    int count;
  } const cases[] = {{"empty", "", 1}, {"tags not counted", "<B>ab</B>", 3}, {"a pair is two", kSmile, 3}};
  // Each count is one more than the shown units: 0 + 1 for the empty text, 2 + 1 for "ab" without
  // its tags, and 2 + 1 for the pair.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input_->SetText(c.text);
    EXPECT_EQ(input_->characterCount(), c.count);
  }
}

TEST_F(InputFieldTest, TheCharacterUnderAPointIsFoundOnTheLabelsLines) {
  // The fixed measurer: Latin letters 14 wide at size 28, Hangul and emoji 28, lines 33.6 apart.
  input_->textComponent->transform().sizeDelta = {600, 200};
  // Tags are not shown but do take up string positions: "<b>" fills 0 to 2, so "a" is 3 and "b" 4;
  // "</b>" fills 5 to 8, the line break is 9, the syllable 10 and the emoji 11.
  input_->SetText(std::string("<b>ab</b>\n가") + kSmile);
  const Rect box = input_->textComponent->transform().worldRect();
  const float top = box.y + box.height;
  struct Case {
    const char* name;
    Vector2 point;
    std::optional<int> position;
    bool rightHalf;
  } const cases[] = {
      {"a, left half", {box.x + 3, top - 5}, 3, false},
      {"b, right half", {box.x + 26, top - 5}, 4, true},
      {"beside the first line", {box.x + 40, top - 5}, std::nullopt, false},
      {"Hangul on the second line", {box.x + 5, top - 40}, 10, false},
      {"the emoji after it", {box.x + 50, top - 40}, 11, true},
      {"above the label", {box.x + 3, top + 5}, std::nullopt, false},
  };
  // On the first line "b" spans 14 to 28 with its middle at 21, so 26 is its right half and 40 is
  // past the text. A point 40 below the top is on the second line, as 40 / 33.6 is just over 1;
  // there the emoji spans 28 to 56, and 50 is right of its middle, 42.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<CharacterHit> hit = input_->CharacterAt(c.point);
    ASSERT_EQ(hit.has_value(), c.position.has_value());
    if (!hit) continue;
    EXPECT_EQ(hit->stringPosition, *c.position);
    EXPECT_EQ(hit->rightHalf, c.rightHalf);
    EXPECT_EQ(hit->units, *c.position == 11 ? 2 : 1);
  }
}

// "c" still fits, ending at 49 of 50, but "d" would end at 63. The break therefore goes back to
// the blank, and "c", string position 3, is found at the left of the second line.
TEST_F(InputFieldTest, AFullLineBreaksAfterItsLastBlank) {
  input_->textComponent->transform().sizeDelta = {50, 200};
  input_->SetText("ab cd");  // 14 + 14 + 7 + 14: "cd" does not fit, and moves down whole
  const Rect box = input_->textComponent->transform().worldRect();
  const float top = box.y + box.height;
  const std::optional<CharacterHit> c = input_->CharacterAt({box.x + 3, top - 40});
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->stringPosition, 3);
}

}  // namespace
}  // namespace platform
