/*
 * Checks the input field against a real native control inside a test runtime. Text is typed or
 * written into the control, and the tests compare what it holds, what its label shows and what an
 * owner hears. The fixture records owner events and caret events from one field, while the
 * cleaning test builds a new field for each case because the line kind is fixed at Build. The last
 * test covers the plain properties, focus and disabling.
 */
#include "app/controls/zr_input_field.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/utf16.h"

namespace {

using platform::GameObject;

class ZRInputFieldTest : public ::testing::Test {
 protected:
  ZRInputFieldTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    GameObject* go = GameObject::Create("Input", &runtime_.scene().root());
    field_ = ZRInputField::Build(*go);
    // What an owner hears, and what the control holds at that moment.
    field_->OnValueChanged().Subscribe(lifetime_, [this](const std::string& text) {
      heard_.push_back(text);
      // Read back inside the callback, to prove that the control was corrected before the owner
      // heard of the change, not after.
      heldWhenHeard_.push_back(field_->Text());
    });
    field_->nativeInput->OnCaretPositionChanged().Subscribe(lifetime_, [this](int) { ++caretEvents_; });
  }
  platform::NativeInputField& native() { return *field_->nativeInput; }

  platform::Runtime runtime_;
  // Declared after runtime_ and so destroyed before it, while the scene with the field still
  // exists.
  platform::Lifetime lifetime_;
  ZRInputField* field_ = nullptr;
  std::vector<std::string> heard_;
  std::vector<std::string> heldWhenHeard_;
  int caretEvents_ = 0;
};

// Limits count UTF-16 units, and the emoji takes two. With a limit of 3, a plus the emoji makes 3
// and fits; ab plus the emoji makes 4, and a cut after the third unit would split the pair, so
// only ab stays.
TEST_F(ZRInputFieldTest, AChangeOverTheLimitIsCutToItsFirstUnits) {
  struct Case {
    const char* name;
    int limit;
    std::string typed, kept;
  };
  const Case cases[] = {
      {"a paste of 25 into a limit of 10", 10, "abcdefghijklmnopqrstuvwxy", "abcdefghij"},
      {"a limit of 0 never cuts", 0, std::string(500, 'x'), std::string(500, 'x')},
      {"an emoji that fits counts two", 3, "a😀", "a😀"},
      {"an emoji that would cross the limit is dropped whole", 3, "ab😀", "ab"},
      {"an emoji right at the limit, then more", 4, "ab😀c", "ab😀"},
      {"a Hangul syllable counts one", 5, "가나다라마바사", "가나다라마"},
      {"at the limit exactly", 5, "가나다라마", "가나다라마"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied without an event and before the lists are cleared, so that a case sees only its own
    // change.
    field_->SetText("", false);
    heard_.clear();
    heldWhenHeard_.clear();
    caretEvents_ = 0;
    field_->SetCharacterLimit(c.limit);
    // Pasted with the caret in the middle, so that only the cut puts it at the end.
    native().Type(c.typed, 1);
    EXPECT_EQ(field_->Text(), c.kept);
    EXPECT_EQ(native().textComponent->text, c.kept);
    // One change, already cut, and no caret event.
    EXPECT_EQ(heard_, (std::vector<std::string>{c.kept}));
    EXPECT_EQ(heldWhenHeard_, (std::vector<std::string>{c.kept}));
    EXPECT_EQ(caretEvents_, 0);
    if (c.typed != c.kept) {
      // The count includes the end-of-text character: for a kept ab it is 3, so the caret belongs
      // at 2.
      EXPECT_EQ(native().caretPosition(), native().characterCount() - 1);
    }
  }
}

// Setting a limit does not touch text already there: seven syllables stay under a limit of 3.
// Typing raises a change and is cut to three, as is a write that asks for the event, so the owner
// hears exactly two texts.
TEST_F(ZRInputFieldTest, ALimitAppliesFromTheNextChangeAndWritingThroughTextIsNeverCut) {
  field_->SetText("가나다라마바사", false);
  field_->SetCharacterLimit(3);
  EXPECT_EQ(field_->Text(), "가나다라마바사");
  EXPECT_TRUE(heard_.empty());
  native().Type("가나다라마바사아");
  EXPECT_EQ(field_->Text(), "가나다");
  // A change raised on purpose goes through the same cut.
  field_->SetText("abcdef", true);
  EXPECT_EQ(field_->Text(), "abc");
  EXPECT_EQ(heard_, (std::vector<std::string>{"가나다", "abc"}));
}

// The order of cleaning and cutting shows in the fourth case: a, b, c and d with NULs between them
// are cleaned to abcd and then cut to abc. Cutting to 3 first would keep a, NUL and b, and leave
// only ab. The s suffix on the literals matters, since a plain C string would end at its first
// NUL.
TEST(ZRInputFieldCleaningTest, TypedTextIsCleanedForItsLineKindBeforeTheLimitCountsIt) {
  using platform::text::LineKind;
  using namespace std::string_literals;
  const std::string rlo = "\xE2\x80\xAE";
  struct Case {
    const char* name;
    LineKind built;
    int lineLimit;
    int charLimit;
    std::string typed, kept;
  };
  const Case cases[] = {
      {"a name loses NUL and the override", LineKind::SingleLine, 0, 0, "달빛\0"s + rlo + "서고", "달빛서고"},
      {"a comment loses NUL and keeps the override and its lines", LineKind::MultiLine, 0, 0,
       "첫 줄\0\n"s + rlo + "둘째\t줄\x1B", "첫 줄\n" + rlo + "둘째\t줄"},
      {"a multi-line field held to one line is a single line", LineKind::MultiLine, 1, 0, "a" + rlo + "b", "ab"},
      {"the limit counts what is left", LineKind::SingleLine, 0, 3, "a\0b\0c\0d"s, "abc"},
      {"an override counts in a comment's limit", LineKind::MultiLine, 0, 3, "ab" + rlo + "c", "ab" + rlo},
      {"controls alone leave nothing", LineKind::SingleLine, 0, 0, "\0\x01"s + rlo, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Runtime runtime(std::make_unique<platform::ManualClock>());
    ZRInputField* field = ZRInputField::Build(*GameObject::Create("Input", &runtime.scene().root()), c.built);
    field->SetLineLimit(c.lineLimit);
    field->SetCharacterLimit(c.charLimit);
    std::vector<std::string> heard;
    // Declared after heard, so it is destroyed first and the callback's reference outlasts it.
    platform::Lifetime lifetime;
    field->OnValueChanged().Subscribe(lifetime, [&heard](const std::string& text) { heard.push_back(text); });
    field->nativeInput->Type(c.typed, 1);
    EXPECT_EQ(field->Text(), c.kept);
    EXPECT_EQ(field->TextMesh()->text, c.kept);
    EXPECT_EQ(heard, (std::vector<std::string>{c.kept}));
    // The count reported by the control must agree with the UTF-16 length of the cleaned text, not
    // with its UTF-8 bytes.
    EXPECT_EQ(field->CharacterCount() - 1, static_cast<int>(platform::text::Utf16Length(c.kept)));
  }
}

TEST_F(ZRInputFieldTest, PropertiesReadAndWriteTheNativeControl) {
  field_->SetPlaceHolderText("제목을 입력하세요");
  field_->SetTextColor({1, 0, 0, 1});
  field_->SetLineLimit(2);
  EXPECT_EQ(native().placeholder->text, "제목을 입력하세요");
  EXPECT_EQ(field_->PlaceHolderText(), "제목을 입력하세요");
  EXPECT_EQ(field_->TextMesh()->color, (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(field_->LineLimit(), 2);
  // No text has been entered, so only the end-of-text character is counted.
  EXPECT_EQ(field_->CharacterCount(), 1);
  EXPECT_EQ(field_->SizeDelta(), native().transform().sizeDelta);

  field_->Select();
  EXPECT_TRUE(native().isFocused());
  std::vector<platform::EndEditReason> ends;
  field_->OnEndEdit().Subscribe(lifetime_,
                                [&ends](const std::string&, platform::EndEditReason r) { ends.push_back(r); });
  // Disabling a focused field also ends its edit, which is why it is selected and subscribed to
  // first.
  field_->SetInputEnabled(false);
  EXPECT_FALSE(field_->InputEnabled());
  EXPECT_EQ(ends, (std::vector<platform::EndEditReason>{platform::EndEditReason::ProgrammaticDeselect}));
  // A disabled control refuses typing and reports that by returning false.
  EXPECT_FALSE(native().Type("꺼짐"));
}

}  // namespace
