/*
 * Drives the style page by tapping it inside a booted app and checks the lit toggles, the state of
 * Next and what Next hands on. Each test mounts a page with or without saved settings, taps
 * through the fixture's helpers, then reads the page or the choices gathered from onNext. The app
 * boots once per test, so preferences outlive a page that is destroyed and mounted again. Table
 * tests destroy their page at the end of each case and reuse the same app for the next.
 */
#include "aiimage/ui_page_ai_image_style.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/popups/ui_popup_common_b.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "testing/feature_fixture.h"

namespace UI {
namespace {

using Choice = AIimageStyleChoice;
using Next = UI_Page_AIimage_Style::NextChoice;
// The preference is a set of bits, one per tab: 1 for the preset tab's tip and 4 for the
// free-prompt tab's.
constexpr const char* kGuideKey = "_AIimage_Guide_Key_";

// NextChoice declares no equality of its own, so a field added to it must be added here too, or
// the tests will not notice it differing.
bool SameNext(const Next& a, const Next& b) {
  return a.styleStringKey == b.styleStringKey && a.genderKey == b.genderKey && a.isFreePrompt == b.isFreePrompt &&
         a.keepSaved == b.keepSaved;
}

class StylePageTest : public testhost::FeatureFixture {
 protected:
  // May be called several times in one test. Only the first call boots, so a configure passed to a
  // later call has no effect; a later page sees whatever the earlier one stored.
  void Mount(std::optional<Choice> saved, const Configure& configure = nullptr) {
    if (!booted_) {
      // The tutorial was seen, so no popup covers the page.
      const Configure seen = WithPreference("Tutorial", 1);
      Boot(Who::SampleUser, configure ? Both(seen, configure) : seen);
      booted_ = true;
    }
    // The counter gives each mounted page its own name, StylePage1, StylePage2 and so on.
    page = MountTemplate<UI_Page_AIimage_Style>("StylePage" + std::to_string(++mounted_));
    // Over the main screen's bars, under the popups.
    page->gameObject().SetSiblingIndex(host().Find("UICanvas/PopupPanel")->GetSiblingIndex());
    page->InitAfterCreation(&gm());
    page->onNext = [this](const Next& n) { nexts.push_back(n); };
    host().RunFrames(1);
    page->Init();
    // The style state opens the first tab when there is nothing saved.
    if (!saved) page->tabBar->ForceSetIndex(0, true, nullptr);
    page->Load(std::move(saved));
    host().RunFrames(1);
  }
  // Gives null for a style that tab does not carry. The tests use the result unchecked, so they
  // must ask for keys the template has.
  Ui_ContentsUnit_AIstyle* Unit(bool freeTab, const std::string& style) {
    for (auto* u : (freeTab ? page->tabContents_2 : page->tabContents_1)->unitStyles)
      if (u->styleStringKey == style) return u;
    return nullptr;
  }
  // Demands that the tap really lands, so a covered or disabled control fails the test here. The
  // extra frame lets the page react before the caller looks at it.
  void Tap(platform::Component* c) {
    ASSERT_TRUE(c);
    EXPECT_EQ(host().Tap(&c->gameObject()), platform::TapResult::Clicked);
    host().RunFrames(1);
  }
  // Next may be disabled; then the tap reaches nothing.
  void TapNext() {
    // The tap's result is ignored on purpose, since callers judge by what onNext received.
    host().Tap(&page->btnNext->gameObject());
    host().RunFrames(1);
  }
  void TapTab(int i) { Tap(page->tabBar->onOfftabs[i].btnTab); }
  // Null when the popup is absent or present but hidden, so a popup object left in the panel does
  // not count as a question.
  UI_Popup_Common_B* Question() {
    platform::GameObject* go = host().Find("UICanvas/PopupPanel/UI_Popup_Common_B");
    return go && go->activeInHierarchy() ? go->GetComponent<UI_Popup_Common_B>() : nullptr;
  }
  // Which toggle of the two tabs is on, as "<tab>:<style>:<1|2|s>", or "" for none.
  std::string OnToggle() {
    // Toggles that are on are all joined into one string, so two lit at once, even on different
    // tabs, make it differ from an expected single entry.
    std::string on;
    for (int tab = 0; tab < 2; ++tab)
      for (auto* u : (tab ? page->tabContents_2 : page->tabContents_1)->unitStyles) {
        const std::string at = std::to_string(tab) + ":" + u->styleStringKey + ":";
        if (u->Toggle_1()->isOn()) on += at + "1";
        if (u->Toggle_2()->isOn()) on += at + "2";
        if (u->Toggle_Single()->isOn()) on += at + "s";
      }
    return on;
  }

  // Points at the latest page and dangles between DestroyUI and the next Mount.
  UI_Page_AIimage_Style* page = nullptr;
  // Collects from every page a test mounts, so a test looping over cases has to clear it.
  std::vector<Next> nexts;
  bool booted_ = false;
  int mounted_ = 0;
};

TEST_F(StylePageTest, SavedSettingsChooseTheirTabAndToggle) {
  struct Case {
    const char* what;
    std::optional<Choice> saved;
    // -1 stands for no tab opened.
    int tab;
    const char* on;
    bool next;
  };
  // The gender number and the toggle number run opposite: saved gender 2 lights toggle 1 and
  // gender 1 lights toggle 2. On the preset tab gender 0 matches neither, so no tab opens and Next
  // stays off.
  const Case cases[] = {
      {"nothing saved", std::nullopt, 0, "", false},
      {"preset, gender 2: the first toggle", Choice{"AIimage_Style_3", 2, false}, 0, "0:AIimage_Style_3:1", true},
      {"preset, gender 1: the second toggle", Choice{"AIimage_Style_3", 1, false}, 0, "0:AIimage_Style_3:2", true},
      {"preset without a gender: nothing", Choice{"AIimage_Style_3", 0, false}, -1, "", false},
      {"free prompt: the single toggle", Choice{"AIimage_Style_5", 0, true}, 1, "1:AIimage_Style_5:s", true},
      {"a style no unit carries", Choice{"AIimage_Style_42", 2, false}, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mount(c.saved);
    EXPECT_EQ(page->tabBar->TabIndex(), c.tab);
    EXPECT_EQ(OnToggle(), c.on);
    EXPECT_EQ(page->IsNextEnabled(), c.next);
    // Saved settings are kept even when they light nothing, as with a style that no unit carries.
    EXPECT_EQ(page->SavedData().has_value(), c.saved.has_value());
    EXPECT_EQ(page->imgNextBtn->color,
              c.next ? UI_Page_AIimage_Style::COLOR_ACTIVE : UI_Page_AIimage_Style::COLOR_INACTIVE);
    gm().DestroyUI(page);
    host().RunFrames(1);
  }
}

TEST_F(StylePageTest, TogglesReportTheirGenderAndTheChosenOneStaysOn) {
  Mount(std::nullopt);
  Ui_ContentsUnit_AIstyle* unit = Unit(false, "AIimage_Style_2");
  EXPECT_TRUE(unit->objToggleDouble->activeSelf());
  EXPECT_FALSE(unit->objToggleSingle->activeSelf());
  Tap(unit->Toggle_1());
  // The first toggle reports 2 and the second 1, the same numbers the saved settings use.
  EXPECT_EQ(page->GenderKey(), 2);
  Tap(unit->Toggle_2());
  EXPECT_EQ(page->GenderKey(), 1);
  Tap(unit->Toggle_2());  // a second tap does not empty the choice
  EXPECT_EQ(OnToggle(), "0:AIimage_Style_2:2");
  TapNext();
  ASSERT_EQ(nexts.size(), 1u);
  // The last false is keepSaved: with nothing saved there is nothing to keep.
  EXPECT_TRUE(SameNext(nexts[0], {"AIimage_Style_2", 1, false, false}));
}

TEST_F(StylePageTest, SwitchingTabsClearsTheChoiceAndNextWaitsForANewOne) {
  Mount(Choice{"AIimage_Style_3", 2, false});
  TapTab(1);
  EXPECT_EQ(OnToggle(), "");
  EXPECT_FALSE(page->IsNextEnabled());
  TapNext();
  EXPECT_TRUE(nexts.empty());
  EXPECT_TRUE(Unit(true, "AIimage_Style_4")->objToggleSingle->activeSelf());
  Tap(Unit(true, "AIimage_Style_4")->Toggle_Single());
  // Gender 0 is a complete choice on the free-prompt tab, so Next comes on, whereas a preset
  // choice needs 1 or 2.
  EXPECT_EQ(page->GenderKey(), 0);
  EXPECT_TRUE(page->IsFreePrompt());
  EXPECT_TRUE(page->IsNextEnabled());
  // Coming back to the first tab does not bring back the saved toggle that was lit there at the
  // start.
  TapTab(0);
  EXPECT_EQ(OnToggle(), "");
  EXPECT_FALSE(page->IsNextEnabled());
}

TEST_F(StylePageTest, NextAsksOnlyWhenTheChoiceLeavesTheSavedOne) {
  enum class Answer { None, Yes, Cancel };
  struct Case {
    const char* what;
    Choice saved;
    std::vector<int> tabs;  // tapped in order before choosing
    const char* style;
    int toggle;  // 1, 2, or 0 for the single toggle; -1 chooses nothing more
    Answer answer;
    // Empty when Next must hand on nothing, as after Cancel.
    std::optional<Next> next;
    bool savedKept;
  };
  const Choice preset{"AIimage_Style_3", 2, false};
  const Choice free{"AIimage_Style_5", 0, true};
  // The choice is compared with the saved one as it stands when Next is tapped. From saved gender
  // 2, toggle 2 gives gender 1, so the page asks; Yes drops the saved settings and keepSaved is
  // false. Leaving the free tab and choosing the same style again ends equal to the saved choice,
  // so nothing is asked. Saved preset settings with gender 0 are kept without asking, even for
  // another style.
  const Case cases[] = {
      {"the saved choice at once", preset, {}, "", -1, Answer::None, Next{"AIimage_Style_3", 2, false, true}, true},
      {"another gender, Yes",
       preset,
       {},
       "AIimage_Style_3",
       2,
       Answer::Yes,
       Next{"AIimage_Style_3", 1, false, false},
       false},
      {"another style, Cancel", preset, {}, "AIimage_Style_1", 1, Answer::Cancel, std::nullopt, true},
      {"the free tab from preset settings",
       preset,
       {1},
       "AIimage_Style_3",
       0,
       Answer::Yes,
       Next{"AIimage_Style_3", 0, true, false},
       false},
      {"free prompt, same style again",
       free,
       {0, 1},
       "AIimage_Style_5",
       0,
       Answer::None,
       Next{"AIimage_Style_5", 0, true, true},
       true},
      {"free prompt, another style",
       free,
       {},
       "AIimage_Style_6",
       0,
       Answer::Yes,
       Next{"AIimage_Style_6", 0, true, false},
       false},
      {"preset settings without a gender never ask",
       {"AIimage_Style_3", 0, false},
       {0},
       "AIimage_Style_1",
       2,
       Answer::None,
       Next{"AIimage_Style_1", 1, false, true},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Choices from the previous case would otherwise upset the count below.
    nexts.clear();
    Mount(c.saved);
    for (int tab : c.tabs) TapTab(tab);
    if (c.toggle >= 0) {
      // Looked up after the tab taps, because the page's current tab decides which of the two unit
      // lists to search.
      Ui_ContentsUnit_AIstyle* unit = Unit(page->IsFreePrompt(), c.style);
      Tap(c.toggle == 1 ? unit->Toggle_1() : c.toggle == 2 ? unit->Toggle_2() : unit->Toggle_Single());
    }
    TapNext();
    UI_Popup_Common_B* question = Question();
    EXPECT_EQ(question != nullptr, c.answer != Answer::None);
    if (question) {
      platform::Button* button = c.answer == Answer::Yes ? question->btnYes : question->btnNo;
      // A popup takes taps once it has opened.
      EXPECT_TRUE(RunUntil([&] { return host().Tap(&button->gameObject()) == platform::TapResult::Clicked; },
                           "the question taking the tap"));
      // Waiting for the popup to close keeps it from covering the next case's page and gives the
      // answer time to take effect.
      EXPECT_TRUE(RunUntil([&] { return !gm().IsAnyPopupActive(); }, "the question closed"));
    }
    // Stops the test on a wrong count, which also guards the nexts[0] read below.
    ASSERT_EQ(nexts.size(), c.next ? 1u : 0u);
    if (c.next) {
      EXPECT_TRUE(SameNext(nexts[0], *c.next));
    }
    EXPECT_EQ(page->SavedData().has_value(), c.savedKept);
    gm().DestroyUI(page);
    host().RunFrames(1);
  }
}

TEST_F(StylePageTest, AClosedTipStaysClosedOnItsOwnTabOnly) {
  // Starts with no bits set, so both tips are due.
  Mount(std::nullopt, WithPreference(kGuideKey, 0));
  EXPECT_TRUE(page->tabContents_1->objGuide->activeSelf());
  Tap(page->tabContents_1->btnCloseGuide);
  EXPECT_FALSE(page->tabContents_1->objGuide->activeSelf());
  EXPECT_EQ(platform::Runtime::Instance().prefs().GetInt(kGuideKey), 1);
  gm().DestroyUI(page);
  host().RunFrames(1);
  // The second page runs in the same app and reads the stored 1: its first tip stays closed and
  // its second still shows.
  Mount(std::nullopt);
  EXPECT_FALSE(page->tabContents_1->objGuide->activeSelf());
  EXPECT_TRUE(page->tabContents_2->objGuide->activeSelf());
  TapTab(1);
  Tap(page->tabContents_2->btnCloseGuide);
  // Closing the second tip adds its bit to the stored one: 1 | 4 = 5. A plain overwrite would
  // leave 4 and reopen the first tip.
  EXPECT_EQ(platform::Runtime::Instance().prefs().GetInt(kGuideKey), 5);
}

}  // namespace
}  // namespace UI
