/*
 * Drives the typing component on a real text view, frame by frame, and checks both what is shown
 * and when. Watch records each change of the text, so most expectations are lists of the texts in
 * order. The cases cover a single pass, looping, messages changed between and during passes, and
 * views that are hidden, preset or destroyed.
 */
#include "home/feed/explore/typewriter_fx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/host/game_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"

namespace {

// One shown text and when it came, in seconds after the watch began, to the frame.
struct Shown {
  double at;
  std::string text;
};

// Each test starts with an active, empty view whose component has already had its first enable, so
// the preset-text step in OnEnable is behind it. Tests of that step build their own hidden object.
class TypewriterFxTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    platform::GameObject* go = platform::GameObject::Create("Typing", gm().UICanvas());
    text = go->AddComponent<platform::Text>();
    fx = go->AddComponent<TypewriterFx>();
    fx->textMessage = text;
    host().RunFrames(1);
  }
  double Now() const { return platform::Runtime::Instance().time().time; }
  // Each change of the text over that many seconds, the one shown at the start first.
  std::vector<Shown> Watch(double seconds) {
    const double start = Now();
    // Seeded with the current text at time 0, so a list that begins with "h" and not "" proves
    // that Play typed the first character before any frame ran.
    std::vector<Shown> shown{{0, text->text}};
    while (Now() - start < seconds) {
      host().RunFrames(1);
      // Compared once per frame, so a text replaced within the same frame is not recorded, such as
      // the blank at the start of a pass.
      if (text->text != shown.back().text) shown.push_back({Now() - start, text->text});
    }
    return shown;
  }
  static std::vector<std::string> Texts(const std::vector<Shown>& shown) {
    std::vector<std::string> texts;
    for (const Shown& s : shown) texts.push_back(s.text);
    return texts;
  }

  platform::Text* text = nullptr;
  TypewriterFx* fx = nullptr;
};

constexpr double kFrame = testhost::TestHost::kFrameSeconds;

TEST_F(TypewriterFxTest, APassTypesOneCharacterAtATimeWithTheCursorAfterIt) {
  struct Case {
    const char* name;
    std::string message;
    std::string cursor;
    bool cursorBeforeDelay;
    float delayBeforeStart;
    std::vector<std::string> shown;
    double lastAt;  // when the last text came
  };
  // With 0.1 s per character, "hello" shows its fifth character after four waits, at 0.4. A cursor
  // adds one more change, its removal after the last wait: "abc" ends at 0.3, and "ab" after a 0.5
  // s delay ends at 0.7.
  const Case cases[] = {
      {"the defaults, five characters", "hello", "", false, 0, {"h", "he", "hel", "hell", "hello"}, 0.4},
      {"an underscore cursor", "abc", "_", false, 0, {"a_", "ab_", "abc_", "abc"}, 0.3},
      {"the cursor alone before the pass", "ab", "_", true, 0.5f, {"_", "a_", "ab_", "ab"}, 0.7},
      {"Korean and an emoji, never split", "가😀", "", false, 0, {"가", "가😀"}, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fx->leadingChar = c.cursor;
    fx->leadingCharBeforeDelay = c.cursorBeforeDelay;
    fx->delayBeforeStart = c.delayBeforeStart;
    fx->SetData(c.message);
    // The previous case left its text in the view, and SetData must have removed it.
    ASSERT_EQ(text->text, "");
    fx->Play();
    ASSERT_TRUE(fx->isPlaying);
    // The first text shows at once, as the pass starts.
    const std::vector<Shown> shown = Watch(c.lastAt + 0.5);
    EXPECT_EQ(Texts(shown), c.shown);
    // Each wait ends on the first frame past it.
    EXPECT_NEAR(shown.back().at, c.lastAt, 4 * kFrame);
    EXPECT_FALSE(fx->isPlaying) << "a pass that does not loop ends the run";
  }
}

TEST_F(TypewriterFxTest, ALoopTypesAgainTwoSecondsAfterEachPassAndANewMessageFromTheNextPass) {
  fx->isLoop = true;
  fx->SetData("ab");
  fx->Play();
  // The first pass types at 0 and 0.1 and ends at 0.2. The pause puts the second at 2.2 and 2.3,
  // and a third would start only near 4.4, so 2.5 seconds hold exactly two passes.
  std::vector<Shown> shown = Watch(2.5);
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"a", "ab", "a", "ab"}));
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_NEAR(shown[2].at, 0.2 + 2.0, 2 * kFrame) << "the second pass starts two seconds after the first";
  EXPECT_TRUE(fx->isPlaying);

  fx->SetData("ab");
  EXPECT_EQ(text->text, "ab") << "the message playing is left alone";
  // This falls in the pause after the second pass, so nothing is typed until the third begins,
  // about 1.9 seconds into the next watch.
  fx->SetData("가나");
  EXPECT_EQ(text->text, "") << "a new message empties the text at once";
  shown = Watch(2.5);
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"", "가", "가나"}));
  fx->Play();
  // The next pass is more than half a second away, so any change seen here would come from a
  // second run.
  EXPECT_EQ(Texts(Watch(0.5)), (std::vector<std::string>{"가나"})) << "a second Play starts no second run";
}

TEST_F(TypewriterFxTest, EachNewMessageIsTypedWhenItIsPlayedAfterTheLastRunEnded) {
  fx->SetData("ab");
  fx->Play();
  Watch(0.5);
  ASSERT_EQ(text->text, "ab");
  fx->SetData("xyz");
  fx->Play();
  EXPECT_EQ(Texts(Watch(0.5)), (std::vector<std::string>{"x", "xy", "xyz"}));

  // A message changed mid-pass: the pass goes on with the characters it started with.
  fx->SetData("12345");
  fx->Play();
  // Long enough for "1" at 0 and "2" at 0.1, but not for "3".
  Watch(0.15);
  fx->SetData("new");
  EXPECT_EQ(text->text, "");
  Watch(0.5);
  // "12" was wiped by SetData, and the pass went on adding its remaining characters to the empty
  // view.
  EXPECT_EQ(text->text, "345");
  // The old pass has ended by now, so this Play is accepted and types the stored message.
  fx->Play();
  Watch(0.5);
  EXPECT_EQ(text->text, "new");
}

TEST_F(TypewriterFxTest, TheTextInTheViewWhenItFirstShowsIsTheMessageAndAGoneViewEndsTheRun) {
  platform::GameObject* go = platform::GameObject::Create("Preset", gm().UICanvas());
  // Hidden before the components are added, so the first enable comes only once the text and the
  // view pointer are in place.
  go->SetActive(false);
  auto* preset = go->AddComponent<platform::Text>();
  preset->text = "미리";
  auto* typing = go->AddComponent<TypewriterFx>();
  typing->textMessage = preset;
  typing->isLoop = true;
  go->SetActive(true);
  EXPECT_EQ(preset->text, "");
  EXPECT_EQ(typing->cachedMessage, "미리");
  typing->Play();
  // Shorter than the 0.1 s between characters, so only the first one is there.
  host().RunFor(0.05);
  EXPECT_EQ(preset->text, "미");

  // Hidden mid-run, the run ends and starts again when the view shows.
  go->SetActive(false);
  EXPECT_FALSE(typing->isPlaying);
  go->SetActive(true);
  EXPECT_TRUE(typing->isPlaying);
  // The restarted run begins with the first character again, and the second follows after 0.1 s.
  host().RunFor(0.15);
  EXPECT_EQ(preset->text, "미리");

  platform::GameObject::Destroy(go);
  // Longer than the two-second loop pause, so a run that outlived the view would have had time to
  // type again.
  host().RunFor(3);
  SUCCEED() << "nothing ran on the gone view";
}

TEST_F(TypewriterFxTest, AMessagePlayedBeforeTheViewShowsIsTypedWhenItShows) {
  platform::GameObject* go = platform::GameObject::Create("Hidden", gm().UICanvas());
  go->SetActive(false);
  auto* shown = go->AddComponent<platform::Text>();
  auto* typing = go->AddComponent<TypewriterFx>();
  typing->textMessage = shown;
  typing->SetData("숨김");
  typing->Play();
  EXPECT_FALSE(typing->isPlaying);
  // Ample time for two characters, so the empty view shows that the hidden component only
  // remembered the request.
  host().RunFor(1);
  EXPECT_EQ(shown->text, "");
  go->SetActive(true);
  EXPECT_EQ(typing->cachedMessage, "숨김") << "the message set before stays";
  host().RunFor(0.5);
  EXPECT_EQ(shown->text, "숨김");
  EXPECT_FALSE(typing->isPlaying);
}

}  // namespace
