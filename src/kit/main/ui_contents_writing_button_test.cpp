/*
 * Drives a menu of three shortcuts through a test host that delivers taps and lets frames or
 * seconds pass. The fixture builds the menu under a page and has each shortcut append a word to
 * one shared list, so a test can check which actions ran and in what order. Tests then compare two
 * states that differ while the menu closes: IsOpen turns false at once, but the object stays
 * active until the closing tweens are over.
 */
#include "kit/main/ui_contents_writing_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "testing/test_host.h"

namespace UI {
namespace {

using platform::GameObject;

class WritingButtonTest : public ::testing::Test {
 protected:
  WritingButtonTest() {
    page_ = GameObject::Create("Page", &host_.runtime().scene().root());
    page_->transform().sizeDelta = {1080, 1920};
    page_->transform().anchoredPosition = {540, 960};
    menu_ = UI_Contents_WritingButton::BuildUnder(page_, "WritingButton");
    menu_->SetContents([this] { taps_.push_back("chapter"); }, [this] { taps_.push_back("story"); },
                       [this] { taps_.push_back("world"); });
  }
  bool Shown() const { return menu_->gameObject().activeInHierarchy(); }
  // Gives whether the tap arrived as a click, and runs one frame first so that what the click set
  // off has begun by the time the test looks.
  bool Tap(platform::Button* button) {
    const bool clicked = host_.Tap(&button->gameObject()) == platform::TapResult::Clicked;
    host_.RunFrames(1);
    return clicked;
  }
  // Longer than the closing tweens and the margin after them.
  void Settle() { host_.RunFor(1); }

  bool GroupShown() const { return menu_->objButtonGroup->activeInHierarchy(); }
  // Seconds from a closing until the panel hides: the last tween's delay and duration and the margin.
  double HideAfter() const {
    // Takes the last tween in the list as the one that ends last. For example, a delay of 0.1, a
    // duration of 0.2 and a margin of 0.05 would give 0.35 seconds.
    const platform::Tweener* last = menu_->tweens.back();
    return static_cast<double>(last->delay) + last->duration + UI_Contents_WritingButton::kHideMarginSeconds;
  }

  // The page and the menu live in this host's scene; the raw pointers below own nothing. Being
  // declared first, the host is destroyed after the other members.
  testhost::TestHost host_;
  GameObject* page_ = nullptr;
  UI_Contents_WritingButton* menu_ = nullptr;
  std::vector<std::string> taps_;
};

TEST_F(WritingButtonTest, StartsHiddenAndOpensWithItsThreeLabelledShortcuts) {
  EXPECT_FALSE(Shown());
  menu_->ActiveButtons(true);
  host_.RunFrames(1);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(menu_->IsOpen());
  EXPECT_EQ(menu_->txtWriteChapterBtn->text, TxtMgr::Get("Shortcut_W_Chapter_Btn"));
  EXPECT_EQ(menu_->txtCreateBookBtn->text, TxtMgr::Get("Shortcut_W_Story_Btn"));
  EXPECT_EQ(menu_->txtCreateWorldBtn->text, TxtMgr::Get("Shortcut_W_World_Btn"));
}

TEST_F(WritingButtonTest, EachShortcutRunsItsActionAndLeavesTheMenuOpen) {
  menu_->ActiveButtons(true);
  Settle();
  ASSERT_TRUE(Tap(menu_->btnWriteChapter));
  ASSERT_TRUE(Tap(menu_->btnCreateBook));
  ASSERT_TRUE(Tap(menu_->btnCreateWorld));
  EXPECT_EQ(taps_, (std::vector<std::string>{"chapter", "story", "world"}));
  // Waits longer than a closing takes, so a shortcut that had started one would show up as a
  // hidden menu.
  Settle();
  EXPECT_TRUE(Shown());
}

TEST_F(WritingButtonTest, TheBackgroundClosesItOnceTheClosingTweensHaveEnded) {
  menu_->ActiveButtons(true);
  Settle();
  ASSERT_TRUE(Tap(menu_->btnBackground));
  EXPECT_FALSE(menu_->IsOpen());
  EXPECT_TRUE(Shown()) << "the closing tweens play first";
  Settle();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(taps_.empty());
}

// The closing waits the last tween's delay and duration and the margin, in real time: the same at any time
// scale, also when the app's time stands still, and also when the panel closes at once after opening.
TEST_F(WritingButtonTest, ClosingHidesTheGroupAfterTheLastTweenInRealTime) {
  ASSERT_GE(menu_->tweens.size(), 2u);
  ASSERT_GT(menu_->tweens.back()->delay, 0) << "the timing counts a delay";
  const struct {
    const char* name;
    double timeScale;
    bool settledFirst;
  } cases[] = {
      {"time scale 1", 1, true},
      {"time scale 0", 0, true},
      {"time scale 0.5", 0.5, true},
      {"closed at once after opening", 1, false},
      {"closed at once after opening, time scale 0", 0, false},
  };
  constexpr double kSlack = 0.03;  // two frames either side
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_.runtime().SetTimeScale(c.timeScale);
    menu_->ActiveButtons(true);
    // In the unsettled cases no frame runs between opening and closing, yet the same wait is
    // expected as from a fully opened menu.
    if (c.settledFirst) Settle();
    ASSERT_TRUE(GroupShown());
    for (const platform::Tweener* tween : menu_->tweens) ASSERT_TRUE(tween->forward());
    menu_->ActiveButtons(false);
    for (const platform::Tweener* tween : menu_->tweens) EXPECT_FALSE(tween->forward()) << "played in reverse";
    // The two runs bracket the expected moment: this one stops 0.03 s before it, and the next,
    // 0.06 s long, ends 0.03 s after it.
    host_.RunFor(HideAfter() - kSlack);
    EXPECT_TRUE(GroupShown()) << "hidden before the last tween has ended";
    EXPECT_TRUE(menu_->btnBackground->gameObject().activeInHierarchy());
    host_.RunFor(2 * kSlack);
    EXPECT_FALSE(GroupShown());
    EXPECT_FALSE(menu_->btnBackground->gameObject().activeInHierarchy());
    for (const platform::Tweener* tween : menu_->tweens) EXPECT_EQ(tween->factor(), 0) << "back at its start";
    host_.runtime().SetTimeScale(1);
  }
}

TEST_F(WritingButtonTest, OpeningAgainWhileItClosesKeepsItShown) {
  menu_->ActiveButtons(true);
  Settle();
  menu_->ActiveButtons(false);
  // Two frames are far shorter than the closing, so the hide is still pending when the menu opens
  // again. The full second afterwards would expose a hide that was not called off.
  host_.RunFrames(2);
  menu_->ActiveButtons(true);
  Settle();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(menu_->IsOpen());
}

TEST_F(WritingButtonTest, AMenuLeftOpenUnderAnotherScreenIsClosedWhenThePageShowsAgain) {
  // Covers both ways a page can go away: with the menu open, and with its closing still under way.
  for (bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "hidden while closing" : "hidden while open");
    menu_->ActiveButtons(true);
    Settle();
    if (closing) menu_->ActiveButtons(false);
    page_->SetActive(false);
    Settle();
    page_->SetActive(true);
    host_.RunFrames(1);
    EXPECT_FALSE(menu_->IsOpen());
    Settle();
    EXPECT_FALSE(Shown());
  }
}

TEST_F(WritingButtonTest, ClosingAClosedMenuDoesNothing) {
  menu_->ActiveButtons(false);
  Settle();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(menu_->IsOpen());
}

}  // namespace
}  // namespace UI
