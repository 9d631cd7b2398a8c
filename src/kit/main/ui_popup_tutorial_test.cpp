/*
 * Drives the first-use guide in a booted host the way a user does, with drags on the page strip,
 * taps on its buttons and the back key. The guide is either opened through the home module action
 * or found already up after a plain first boot. Where events are compared, the stored preference
 * and the event list are put in a known state before the guide opens, because both decide what
 * closing it leaves behind. A closed guide is recognised by its lookup giving null.
 */
#include "kit/main/ui_popup_tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/host/i_world.h"
#include "content/tables/table_color.h"
#include "platform/device/analytics.h"
#include "platform/prefs/preference_store.h"
#include "services/agents/firebase_agent.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Popup_Tutorial;

// Drag takes its target by this path of object names, so it has to follow the names in the built
// scene.
constexpr const char* kStrip = "UICanvas/PopupPanel/UI_Popup_Tutorial/ScrollSnap";

class TutorialPopupTest : public testhost::StoredContentFixture {
 protected:
  UI_Popup_Tutorial* Tutorial() { return gm().GetUILoaded<UI_Popup_Tutorial>(); }
  std::vector<std::string> Events() {
    // The cast to a reference throws when the agent holds another kind of analytics, so a wrong
    // setup fails loudly instead of reading as no events.
    auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
    std::vector<std::string> names;
    // A search that may start only at position 0 is a prefix test, which keeps unrelated events
    // out of the exact comparisons.
    for (const auto& e : analytics.events)
      if (e.name.rfind("home_tutorial_", 0) == 0) names.push_back(e.name);
    return names;
  }
  // Collection is turned on first and the list emptied after it, so nothing recorded up to this
  // point reaches Events().
  void ClearEvents() {
    FirebaseAgent::SetAnalyticsCollectionEnabled();
    dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics()).events.clear();
  }
  // Reads through the current guide without a null check, so call it only while the guide is open.
  std::vector<platform::Color> Dots() {
    std::vector<platform::Color> dots;
    for (platform::Image* dot : Tutorial()->imgDots) dots.push_back(dot->color);
    return dots;
  }
  // A missing key and a stored value other than 1 both count as not seen.
  bool SeenStored() {
    auto& prefs = host().runtime().prefs();
    return prefs.HasKey(UI_Popup_Tutorial::kSeenPref) && prefs.GetInt(UI_Popup_Tutorial::kSeenPref) == 1;
  }
  // Runs two frames before looking, to give the close time to take effect. Once it returns true,
  // pointers taken from the guide earlier must not be used.
  bool Closed() {
    host().RunFrames(2);
    return Tutorial() == nullptr;
  }
  // The tutorial as a home module opens it, with the back key bound.
  UI_Popup_Tutorial* OpenOnDemand() {
    world().ExcuteHomeModuleAction(eHomeModuleActionType::Tutorial, "", 0, 0, "");
    host().RunFrames(1);
    return Tutorial();
  }

  // Parsed from the guide's own constants, so a change of its dot colours carries over to the
  // expected rows.
  const platform::Color on_ = *ParseTableColor(UI_Popup_Tutorial::kDotOn);
  const platform::Color off_ = *ParseTableColor(UI_Popup_Tutorial::kDotOff);
};

// The pages show the bundled pictures in order; swiping page by page moves the dot, the last page shows start,
// and start closes the guide as seen with its event.
TEST_F(TutorialPopupTest, SwipingToTheLastPageRevealsStartWhichClosesItAsSeen) {
  BootWithContent(Who::Guest);
  // With the key still stored, the tap on start would log nothing and the last check would fail.
  host().runtime().prefs().DeleteKey(UI_Popup_Tutorial::kSeenPref);
  ClearEvents();
  UI_Popup_Tutorial* tutorial = OpenOnDemand();
  ASSERT_TRUE(tutorial && tutorial->gameObject().activeSelf());
  for (size_t i = 0; i < tutorial->imgContents.size(); ++i) {
    ASSERT_NE(tutorial->imgContents[i]->sprite, nullptr) << "page " << i + 1;
    EXPECT_EQ(tutorial->imgContents[i]->sprite->name, "tutorial_" + std::to_string(i + 1));
  }
  EXPECT_EQ(Dots(), (std::vector<platform::Color>{on_, off_, off_, off_}));
  EXPECT_FALSE(tutorial->btnStart->gameObject().activeSelf());

  // Row page - 1 is the state after that many swipes: after the first, row 0 has the second dot
  // on.
  const std::vector<std::vector<platform::Color>> dotsAfter = {
      {off_, on_, off_, off_}, {off_, off_, on_, off_}, {off_, off_, off_, on_}};
  for (size_t page = 1; page <= dotsAfter.size(); ++page) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(Drag(kStrip, -600, 0));
    // Page, dots and button are compared at rest, and the next drag needs a settled strip to start
    // from.
    ASSERT_TRUE(RunUntil([&] { return !tutorial->scrollSnap->changing(); }, "the page to settle"));
    EXPECT_EQ(tutorial->scrollSnap->currentPage(), static_cast<int>(page));
    EXPECT_EQ(Dots(), dotsAfter[page - 1]);
    // Pages count from 0, so the third swipe reaches page 3, the last of four.
    EXPECT_EQ(tutorial->btnStart->gameObject().activeSelf(), page == dotsAfter.size());
  }
  ASSERT_TRUE(Drag(kStrip, 600, 0));
  ASSERT_TRUE(RunUntil([&] { return !tutorial->scrollSnap->changing(); }, "the page to settle"));
  EXPECT_FALSE(tutorial->btnStart->gameObject().activeSelf()) << "back from the last page hides start";
  ASSERT_TRUE(Drag(kStrip, -600, 0));
  ASSERT_TRUE(RunUntil([&] { return !tutorial->scrollSnap->changing(); }, "the page to settle"));

  ASSERT_EQ(host().Tap(&tutorial->btnStart->gameObject()), platform::TapResult::Clicked);
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(SeenStored());
  EXPECT_EQ(Events(), std::vector<std::string>{"home_tutorial_start"});
}

// Each way of closing: only skip and start store the preference, and only while it is not stored yet is an event
// logged; the back key closes only a guide opened on demand.
TEST_F(TutorialPopupTest, OnlySkipAndStartMarkItSeenAndTheFirstOfThemIsLogged) {
  // Stored as seen from the start, unlike the plain boot of the first-start test, which brings the
  // guide up by itself.
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  struct Case {
    const char* name;
    bool seenBefore;
    const char* close;  // "skip", "back"
    std::vector<std::string> events;
    bool seenAfter;
  };
  const Case cases[] = {
      {"skip, not seen yet", false, "skip", {"home_tutorial_skip"}, true},
      {"skip, seen already", true, "skip", {}, true},
      {"back key", false, "back", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& prefs = host().runtime().prefs();
    // Set anew for each row, since a skip leaves the key stored for the row after it.
    if (c.seenBefore)
      prefs.SetInt(UI_Popup_Tutorial::kSeenPref, 1);
    else
      prefs.DeleteKey(UI_Popup_Tutorial::kSeenPref);
    ClearEvents();
    UI_Popup_Tutorial* tutorial = OpenOnDemand();
    ASSERT_TRUE(tutorial && tutorial->gameObject().activeSelf());
    if (std::string(c.close) == "skip")
      ASSERT_EQ(host().Tap(&tutorial->btnSkip->gameObject()), platform::TapResult::Clicked);
    else
      host().PressBack();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(SeenStored(), c.seenAfter);
    // The back key must close only the guide and leave the screen under it in place.
    EXPECT_EQ(CurrentStateName(), "StateMain");
  }
}

// The guide of the first start binds no back key: the key leaves it open.
TEST_F(TutorialPopupTest, TheFirstStartGuideIgnoresTheBackKey) {
  Boot(Who::Guest);
  UI_Popup_Tutorial* tutorial = Tutorial();
  ASSERT_TRUE(tutorial && tutorial->gameObject().activeSelf());
  host().PressBack();
  host().RunFrames(2);
  // The same pointer shows that the guide was neither closed nor replaced, and makes the next
  // line's access valid.
  ASSERT_EQ(Tutorial(), tutorial);
  EXPECT_TRUE(tutorial->gameObject().activeSelf());
  EXPECT_FALSE(SeenStored());
}

}  // namespace
