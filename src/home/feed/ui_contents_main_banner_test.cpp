/*
 * Drives the banner strip in a booted app on a manual clock: page numbers, timed moves, drags,
 * reloads, reuse of pages and the action on a tap. The fixture builds the strip from its template
 * under the UI canvas; its helpers read the indicator, find the shown page and feed drag events
 * straight to the snapping list. Timed tests look shortly before a move is due and again after its
 * glide, so they do not hang on an exact frame. The last two tests send their drags and taps
 * through the host's input instead.
 */
#include "home/feed/ui_contents_main_banner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/lists/custom_scroll_rect.h"
#include "home/feed/ui_contents_unit_main_banner.h"
#include "home/feed/ui_popup_contest_1.h"
#include "net/messages/home_module_messages.h"
#include "platform/device/analytics.h"
#include "services/agents/firebase_agent.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_Main_Banner;

// The number goes into both the key and the title, so a test can tell from the title which banner
// a page shows. The type, path key and link matter only where a banner is tapped.
HomeModuleBannerStructure Banner(int n, int type = 0, int pathKey = 12, std::string link = "") {
  HomeModuleBannerStructure b;
  b.hometablist_key = n;
  b.title = "배너 " + std::to_string(n);
  b.hometablist_type = type;
  b.path_key = pathKey;
  b.link_url = std::move(link);
  return b;
}
// Counts from 1, so that the titles agree with the numbers in the indicator.
std::vector<HomeModuleBannerStructure> Banners(int count) {
  std::vector<HomeModuleBannerStructure> list;
  for (int i = 1; i <= count; ++i) list.push_back(Banner(i));
  return list;
}

class MainBannerTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot();
    ASSERT_TRUE(Settle());
    strip = gm().UICanvas()->Adopt(UI_Contents_Main_Banner::BuildTemplate())->GetComponent<UI_Contents_Main_Banner>();
    strip->Initialize(&gm());
    host().RunFrames(1);
  }
  std::string Indicator() const { return strip->textPage->text; }
  // Seconds on the manual clock, frame by frame.
  void Wait(double seconds) { host().RunFor(seconds); }
  // Counts ClosestIndex down over the active children only, as the right side of && is not
  // evaluated for an inactive one. Index 1 thus gives the second active child; null means there
  // are not that many.
  UI::UI_ContentsUnit_Main_Banner *ShownPage() {
    platform::GameObject *content = strip->scrollSnap->content();
    int index = strip->scrollSnap->ClosestIndex();
    for (size_t i = 0; i < content->childCount(); ++i)
      if (content->child(i)->activeSelf() && index-- == 0)
        return content->child(i)->GetComponent<UI::UI_ContentsUnit_Main_Banner>();
    return nullptr;
  }
  // Starts a drag and moves it once without ending it, so that a test can hold the strip for a
  // while; Release ends it.
  void Press(float dx) {
    platform::PointerEventData e;
    e.delta = {dx, 0};
    strip->scrollSnap->OnBeginDrag(e);
    strip->scrollSnap->OnDrag(e);
  }
  void Release() {
    platform::PointerEventData e;
    strip->scrollSnap->OnEndDrag(e);
  }

  UI_Contents_Main_Banner *strip = nullptr;
};

TEST_F(MainBannerTest, OneBannerReadsOneOfOneAndNeverMoves) {
  strip->SetBanners(Banners(1));
  EXPECT_EQ(Indicator(), "1/1");
  EXPECT_FALSE(strip->scrollSnap->enabled());
  EXPECT_TRUE(strip->IsActive);
  // Long enough for two moves at 5 seconds each, if a single banner were to roll.
  Wait(12);
  EXPECT_EQ(Indicator(), "1/1");
  EXPECT_FALSE(strip->scrollSnap->changing());
}

TEST_F(MainBannerTest, ThreeBannersMoveEveryFiveSecondsAndComeBackToTheFirst) {
  strip->SetBanners(Banners(3));
  EXPECT_EQ(Indicator(), "1/3");
  EXPECT_TRUE(strip->scrollSnap->enabled());
  struct Step {
    double until;
    const char *shown;
  };
  // A move starts each 5 seconds and its glide takes about one more.
  const Step steps[] = {{4.9, "1/3"}, {6.5, "2/3"}, {9.9, "2/3"}, {11.5, "3/3"}, {14.9, "3/3"}, {16.5, "1/3"}};
  double now = 0;
  for (const Step &s : steps) {
    SCOPED_TRACE(s.until);
    // The times in the table count from the start, so only the difference is waited: 6.5 - 4.9 =
    // 1.6 seconds for the second step.
    Wait(s.until - now);
    now = s.until;
    EXPECT_EQ(Indicator(), s.shown);
  }
  // Checks the page itself and not just the number: the first banner is really the one shown after
  // the wrap.
  EXPECT_EQ(ShownPage()->HomeModuleData()->title, "배너 1");
}

// By the release 2 + 3 = 5 seconds have passed, so a count that ran on through the drag would move
// the strip almost at once. It still reads "1/3" 4.8 seconds later, and 6.5 seconds after the
// release both the move and its glide are over. The drag of 100 is short against a page 1080 wide,
// so it does not turn the page itself.
TEST_F(MainBannerTest, ADragHoldsTheStripAndTheFiveSecondsCountFromItsRelease) {
  strip->SetBanners(Banners(3));
  Wait(2);
  Press(-100);
  EXPECT_TRUE(strip->isDragging);
  Wait(3);
  Release();
  EXPECT_FALSE(strip->isDragging);
  Wait(4.8);
  EXPECT_EQ(Indicator(), "1/3");
  Wait(1.7);
  EXPECT_EQ(Indicator(), "2/3");
}

// The reload lasts long enough for two moves, yet none may start. Afterwards the 3 seconds waited
// before it must not count: with only 2 left, the strip would have moved within the next 4.8.
TEST_F(MainBannerTest, AReloadPausesTheStripAndTheCountStartsAgainAfterIt) {
  strip->SetBanners(Banners(3));
  Wait(3);
  strip->SetReload(true);
  Wait(10);
  EXPECT_EQ(Indicator(), "1/3");
  EXPECT_FALSE(strip->scrollSnap->changing());
  strip->SetReload(false);
  Wait(4.8);
  EXPECT_EQ(Indicator(), "1/3");
  Wait(1.7);
  EXPECT_EQ(Indicator(), "2/3");
}

TEST_F(MainBannerTest, ClearedPagesServeTheNextBannersAndAnEmptyListKeepsTheIndicator) {
  strip->SetBanners(Banners(2));
  strip->Clear();
  EXPECT_EQ(Indicator(), "");
  EXPECT_EQ(strip->AvailableBannerCount(), 2u);
  EXPECT_EQ(strip->scrollSnap->pageCount(), 0);

  // SetBanners returns early for an empty list, so the indicator stays blank as Clear left it and
  // does not read "1/0".
  strip->SetBanners({});
  EXPECT_TRUE(strip->gameObject().activeSelf());
  EXPECT_EQ(strip->scrollSnap->pageCount(), 0);
  EXPECT_EQ(Indicator(), "");

  strip->SetBanners(Banners(3));
  // Two of the three pages come from the idle ones and the third is loaded, which leaves none
  // waiting.
  EXPECT_EQ(strip->AvailableBannerCount(), 0u);
  EXPECT_EQ(strip->scrollSnap->pageCount(), 3);
  EXPECT_EQ(Indicator(), "1/3");
  EXPECT_EQ(ShownPage()->HomeModuleData()->title, "배너 1");
  EXPECT_EQ(ShownPage()->gameObject().name(), "Banner1");
  EXPECT_NE(strip->scrollSnap->content()->Find("Banner3"), nullptr);
}

TEST_F(MainBannerTest, AnUpwardDragOnTheStripMovesTheTabsListAndASidewaysOneTheStrip) {
  // A tab's vertical list; the module is moved into it after it was made, as a
  // tab does.
  platform::GameObject *tab = platform::GameObject::Create("Tab", gm().UICanvas());
  tab->transform().sizeDelta = {1080, 1600};
  platform::GameObject *content = platform::GameObject::Create("Content", tab);
  content->transform().sizeDelta = {1080, 4000};
  auto *list = tab->AddComponent<CustomScrollRect>();
  list->SetContent(content);
  list->horizontal = false;
  // Without bounds or inertia the list's place depends on the drag alone, so any difference in it
  // comes from the gesture.
  list->movementType = platform::ScrollRect::MovementType::Unrestricted;
  list->inertia = false;
  // The name is a part of the path that the drags below look up.
  strip->gameObject().SetName("Banner");
  strip->gameObject().SetParent(content);
  // Has to follow the move into the tab, because SetBanners binds the strip to the list around it.
  strip->SetBanners(Banners(3));
  host().RunFrames(1);

  const float before = content->transform().anchoredPosition.y;
  ASSERT_TRUE(Drag("UICanvas/Tab/Content/Banner/ScrollRect", 0, 300));
  host().RunFrames(3);
  EXPECT_NE(content->transform().anchoredPosition.y, before) << "the tab's list moved";
  EXPECT_EQ(Indicator(), "1/3");
  ASSERT_TRUE(Drag("UICanvas/Tab/Content/Banner/ScrollRect", -700, 0));
  // Enough for the glide but well short of the 5 second timer, so the new page is the work of the
  // drag.
  host().RunFor(1.5);
  EXPECT_EQ(Indicator(), "2/3");
}

TEST_F(MainBannerTest, ATapLogsTheBannerForTheGuestAndCarriesOutItsAction) {
  FirebaseAgent::SetAnalyticsCollectionEnabled();
  auto &analytics = dynamic_cast<platform::LocalAnalytics &>(FirebaseAgent::Instance().analytics());
  struct Case {
    const char *name;
    HomeModuleBannerStructure banner;
    const char *state;
    bool contest;
  };
  // Type 0 opens the home of the world, 3 shows the contest popup while the state stays StateMain,
  // and 22 opens the tag search.
  const Case cases[] = {
      {"a world", Banner(1, 0, 12), "StateWorldHome", false},
      {"the contest", Banner(2, 3, 7, "https://contest.example/2406"), "StateMain", true},
      {"a tag", Banner(3, 22, 5), "StateWorldTagSearch", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Events of the case before are dropped, so that the count below belongs to this tap alone.
    analytics.events.clear();
    strip->Clear();
    strip->SetBanners({c.banner});
    ASSERT_EQ(host().Tap(&ShownPage()->btnMain->gameObject()), platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForState(c.state));
    // The screen the banner opens may log its own events; the banner logs exactly one.
    std::vector<platform::LocalAnalytics::Event> banners;
    for (const auto &e : analytics.events)
      if (e.name == "home_banner") banners.push_back(e);
    ASSERT_EQ(banners.size(), 1u);
    const auto &p = banners[0].parameters;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].name, "user");
    EXPECT_EQ(std::get<std::string>(p[0].value), "guest");
    EXPECT_EQ(p[1].name, "main_banner_name");
    EXPECT_EQ(std::get<std::string>(p[1].value), c.banner.title);
    EXPECT_EQ(p[2].name, "fm_from");
    auto *contest = gm().GetUILoaded<UI::UI_Popup_Contest_1>();
    EXPECT_EQ(contest && contest->gameObject().activeSelf(), c.contest);
    if (contest) contest->Hide();
    // The contest is a popup and only needs hiding. The other cases have changed the state, which
    // must be popped so that the next tap finds the strip on the main screen.
    if (std::string(c.state) != "StateMain") {
      gm().PopStateAsync();
      ASSERT_TRUE(WaitForState("StateMain"));
    }
  }
}

}  // namespace
