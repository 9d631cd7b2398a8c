/*
 * Drives the pull-to-refresh checker with simulated drags and host time, then checks its reload
 * state, the gap above the first row, the indicator and the loading cover. A typical case builds a
 * list with Make, connects a page to it with Wire, pulls with PullAndRelease and lets time pass
 * with RunFor; ExpectIdle describes the state to which a list returns. The cover belongs to the
 * host and not to a list, so it is checked apart from ExpectIdle, and a case that leaves it up
 * affects what the next list in the same test sees.
 */
#include "app/lists/scroll_top_checker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/lists/custom_scroll_rect.h"
#include "app/lists/infinity_scroll_view.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/scroll/scroll_motion.h"
#include "platform/scene/tween/animator.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"

namespace UI {
namespace {

using platform::GameObject;
using platform::PointerEventData;

constexpr float kView = 1000;
constexpr int kDefaultPadding = 8;

// A list page's pull-to-refresh: a 400 × 1000 elastic list whose content stacks five rows under a top padding
// of 8, with the indicator, its spinning animation and the "pull-to-refresh is on" image.
struct PullList {
  GameObject* node = nullptr;
  GameObject* content = nullptr;
  GameObject* firstRow = nullptr;
  CustomScrollRect* scroll = nullptr;
  platform::VerticalLayoutGroup* column = nullptr;
  GameObject* indicator = nullptr;
  platform::Image* switchedOn = nullptr;
  platform::Animator* spinner = nullptr;
  ScrollTopChecker* checker = nullptr;
  int refreshes = 0;
  bool answer = true;

  float ContentY() const { return content->transform().anchoredPosition.y; }
  // The gap above the first row.
  float Gap() const { return content->transform().worldRect().max().y - firstRow->transform().worldRect().max().y; }
  // A finger that pulls the content to y (the rubber band taken into account), holds it for a frame and lets go.
  void PullAndRelease(testhost::TestHost& host, float y) {
    PointerEventData e;
    scroll->OnBeginDrag(e);
    // Only a pull past the top (negative y) meets the rubber band, so PullFor turns the wanted
    // content offset, such as 45, into the finger travel that gives it; a positive y is the travel
    // itself.
    e.delta = {0, y < 0 ? -platform::scroll_motion::PullFor(-y, kView) : y};
    scroll->OnDrag(e);
    host.RunFrames(1);
    scroll->OnEndDrag(e);
  }
};

class ScrollTopCheckerTest : public ::testing::Test {
 protected:
  PullList Make(const std::string& name = "List") {
    PullList l;
    l.node = GameObject::Create(name, &host_.runtime().scene().root());
    // The list is put together while inactive and switched on only after the checker's references
    // are set, so that its creation step finds them.
    l.node->SetActive(false);
    l.node->transform().sizeDelta = {400, kView};
    l.content = GameObject::Create("Content", l.node);
    platform::RectTransform& rt = l.content->transform();
    // Anchored and pivoted at its top edge, the content rests at offset 0, goes negative when
    // pulled down and positive when scrolled into the list. At 3000 high in a view of 1000 it has
    // room for both.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 3000};
    l.column = l.content->AddComponent<platform::VerticalLayoutGroup>();
    l.column->padding.top = kDefaultPadding;
    for (int i = 0; i < 5; ++i) {
      GameObject* row = GameObject::Create("Row" + std::to_string(i), l.content);
      row->transform().sizeDelta = {400, 100};
      // Gap measures from this row, so it shows the padding as laid out and not just the value
      // that was set.
      if (i == 0) l.firstRow = row;
    }
    l.scroll = l.node->AddComponent<CustomScrollRect>();
    l.scroll->SetContent(l.content);
    l.scroll->horizontal = false;
    l.indicator = GameObject::Create("Indicator", l.node);
    l.spinner = l.indicator->AddComponent<platform::Animator>();
    l.switchedOn = GameObject::Create("On", l.node)->AddComponent<platform::Image>();
    l.checker = l.node->AddComponent<ScrollTopChecker>();
    l.checker->scrollRect = l.scroll;
    l.checker->layoutGroup = l.column;
    l.checker->objImg = l.indicator;
    l.checker->imgLoading = l.switchedOn;
    l.checker->animator = l.spinner;
    l.node->SetActive(true);
    l.checker->Initialize(&host_.host());
    return l;
  }
  // The page's wiring: a reload starts when asked and says whether it did.
  static void Wire(PullList& l) {
    // The callback holds a reference to l, which is why the wiring is not done in Make, whose list
    // is returned by value: wire the caller's own PullList and pull only while it lives. The
    // answer is read at the moment of the call, so a test may still change it after wiring.
    l.checker->onRefresh = [&l] {
      ++l.refreshes;
      return l.answer;
    };
  }
  bool CoverUp() { return host_.host().OnLoading(); }
  bool CoverSpinnerShown() { return host_.Find("UICanvas/Loading/Spinner")->activeSelf(); }
  // Compares the padding and the measured gap, since the value could be reset without the rows
  // being laid out again. The cover is left out because another load may rightly hold it while
  // this checker is idle.
  void ExpectIdle(const PullList& l) {
    EXPECT_FALSE(l.checker->IsLoading());
    EXPECT_FALSE(l.spinner->isPlaying());
    EXPECT_EQ(l.column->padding.top, kDefaultPadding);
    EXPECT_FLOAT_EQ(l.Gap(), kDefaultPadding);
  }

  testhost::TestHost host_;
};

// With the threshold at -40, a release at -45 asks the page and one at -39 does not. In the third
// case the page is asked but answers false, so the count rises to 1 while no gap, cover or
// animation appears.
TEST_F(ScrollTopCheckerTest, LettingGoPastTheThresholdStartsAReloadAndOpensTheGap) {
  struct Case {
    float y;
    bool answer;
    int refreshes;
    bool reloads;
  };
  const Case cases[] = {
      {-45, true, 1, true},
      {-39, true, 0, false},
      {-45, false, 1, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y << " answer " << c.answer);
    PullList l = Make("List" + std::to_string(n++));
    Wire(l);
    l.answer = c.answer;
    EXPECT_EQ(l.checker->LoadingPaddingTop(), 41);
    EXPECT_FALSE(l.spinner->isPlaying()) << "the animation starts off";
    // The release is the last step and no frame follows it, so the checks below see what the
    // release did by itself.
    l.PullAndRelease(host_, c.y);
    EXPECT_EQ(l.refreshes, c.refreshes);
    EXPECT_EQ(l.checker->IsLoading(), c.reloads);
    EXPECT_EQ(CoverUp(), c.reloads);
    if (c.reloads) {
      EXPECT_FALSE(CoverSpinnerShown()) << "the cover shows no spinner of its own";
      EXPECT_TRUE(l.spinner->isPlaying());
      EXPECT_EQ(l.column->padding.top, 41);
      EXPECT_FLOAT_EQ(l.Gap(), 41) << "laid out again at once";
      // The list springs back to its top; the gap and the indicator stay while it reloads.
      host_.RunFor(1.0 / 3);
      EXPECT_NEAR(l.ContentY(), 0, 0.01f);
      EXPECT_TRUE(l.indicator->activeSelf());
      EXPECT_FLOAT_EQ(l.Gap(), 41);
    } else {
      ExpectIdle(l);
    }
    // No reload is completed in this loop, so the first case's cover would still be up when the
    // second expects none.
    host_.host().HideLoadingUI();
  }
}

TEST_F(ScrollTopCheckerTest, APullDuringAReloadIsIgnored) {
  PullList l = Make();
  Wire(l);
  l.PullAndRelease(host_, -60);
  // Half a second is enough for the list to spring back, so the second pull starts from rest and
  // passes the threshold on its own.
  host_.RunFor(0.5);
  l.PullAndRelease(host_, -80);
  EXPECT_EQ(l.refreshes, 1);
  EXPECT_TRUE(l.checker->IsLoading());
  EXPECT_EQ(l.column->padding.top, 41);
}

// The shortest duration of 1 s runs from the pull and not from the report: 0.3 + 0.6 = 0.9 s is
// still loading, and 1.05 s is over. Counted from the report, it would last until 1.3 s.
TEST_F(ScrollTopCheckerTest, ACompletionReportedEarlyWaitsForTheShortestDuration) {
  PullList l = Make();
  Wire(l);
  l.PullAndRelease(host_, -45);
  host_.RunFor(0.3);
  l.checker->SetCompleted();
  host_.RunFor(0.6);
  EXPECT_TRUE(l.checker->IsLoading()) << "0.9 s after the pull";
  EXPECT_TRUE(CoverUp());
  host_.RunFor(0.15);
  ExpectIdle(l);
  EXPECT_FALSE(CoverUp());
  EXPECT_FALSE(l.indicator->activeSelf());
}

TEST_F(ScrollTopCheckerTest, AReloadWithoutCompletionEndsAfterSixSecondsWhileShown) {
  PullList l = Make();
  Wire(l);
  l.PullAndRelease(host_, -45);
  // Nothing calls SetCompleted here, so only the limit of 6 s can end the reload: it still runs at
  // 5.9 s and is over at 6.1 s.
  host_.RunFor(5.9);
  EXPECT_TRUE(l.checker->IsLoading());
  host_.RunFor(0.2);
  ExpectIdle(l);
  EXPECT_FALSE(CoverUp());
}

TEST_F(ScrollTopCheckerTest, WhileThePageIsHiddenOnlyTheCompletionRoutineOnTheHostCountsTime) {
  PullList l = Make();
  Wire(l);
  l.PullAndRelease(host_, -45);
  l.node->SetActive(false);
  // Seven seconds would exceed the limit if the checker were enabled.
  host_.RunFor(7);
  EXPECT_TRUE(l.checker->IsLoading()) << "no six-second limit while the checker is disabled";
  l.checker->SetCompleted();
  // The hidden time did not count towards the shortest duration either, so a full second has to
  // pass after the report: still loading at 0.9 s, done at 1.1 s.
  host_.RunFor(0.9);
  EXPECT_TRUE(l.checker->IsLoading());
  host_.RunFor(0.2);
  EXPECT_FALSE(l.checker->IsLoading());
  EXPECT_FALSE(CoverUp());
  EXPECT_EQ(l.column->padding.top, kDefaultPadding);
}

TEST_F(ScrollTopCheckerTest, TheIndicatorShowsBelowTheSmallestOffsetOrDuringAReload) {
  PullList l = Make();
  struct Case {
    float y;
    bool shown;
    bool exceeds;
  };
  // The values lie on both sides of the two limits, -0.02 for the indicator and -40 for the pull.
  // Their order matters too: 0 after -0.03 must hide the indicator again, and 250 after -41 must
  // clear both flags.
  const Case cases[] = {{-0.01f, false, false}, {-0.03f, true, false}, {0, false, false},
                        {-39, true, false},     {-41, true, true},     {250, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y);
    // Setting the offset directly means there is no release and so no reload, which would keep the
    // indicator up by itself.
    l.content->transform().anchoredPosition.y = c.y;
    host_.RunFrames(1);
    EXPECT_EQ(l.indicator->activeSelf(), c.shown);
    EXPECT_EQ(l.checker->IsExceedThreshold(), c.exceeds);
  }
}

TEST_F(ScrollTopCheckerTest, SwitchingPullToRefreshOffEndsAReloadAndIgnoresPulls) {
  PullList l = Make();
  Wire(l);
  l.PullAndRelease(host_, -45);
  ASSERT_TRUE(l.checker->IsLoading());
  // This is the checker's own switch; the list's node stays active. No time passes before the
  // checks, so switching off must end the reload at once, without waiting for the shortest
  // duration.
  l.checker->SetActive(false);
  ExpectIdle(l);
  EXPECT_FALSE(CoverUp());
  EXPECT_FALSE(l.switchedOn->gameObject().activeSelf());
  host_.RunFor(0.5);
  l.PullAndRelease(host_, -60);
  EXPECT_EQ(l.refreshes, 1);
  EXPECT_FALSE(l.checker->IsLoading());
  l.checker->SetActive(true);
  EXPECT_TRUE(l.switchedOn->gameObject().activeSelf());
}

TEST_F(ScrollTopCheckerTest, ACompletionWithoutAReloadLeavesAnotherLoadsCoverAlone) {
  PullList l = Make();
  Wire(l);
  // An earlier reload leaves its time behind.
  l.PullAndRelease(host_, -45);
  l.checker->SetCompleted();
  host_.RunFor(1.2);
  ASSERT_FALSE(l.checker->IsLoading());
  // The state's own load of the first page holds the cover; its end reports to the checker too.
  host_.host().ShowLoadingUI(true, true);
  l.checker->SetCompleted();
  // The earlier reload's elapsed time is already past the shortest duration, so a report that was
  // wrongly acted on could take the cover down at once; two seconds also leave room for a delayed
  // completion.
  host_.RunFor(2);
  EXPECT_TRUE(CoverUp());
  EXPECT_EQ(l.refreshes, 1);
  ExpectIdle(l);
}

TEST_F(ScrollTopCheckerTest, DestroyingTheCheckerDuringAReloadStopsItsRoutineAndTakesItsCoverDown) {
  PullList l = Make();
  Wire(l);
  l.PullAndRelease(host_, -45);
  // Reporting completion before the second is over leaves the waiting routine pending, so the
  // destruction happens in the middle of its wait.
  l.checker->SetCompleted();
  ASSERT_TRUE(CoverUp());
  GameObject::Destroy(l.node);
  host_.RunFrames(1);
  EXPECT_FALSE(CoverUp()) << "no cover is left up";
  host_.RunFor(2);  // the routine would have completed by now: it reaches nothing that is gone

  // A checker with no reload of its own leaves the cover of another load up when it goes.
  PullList other = Make("Other");
  host_.host().ShowLoadingUI(true, true);
  GameObject::Destroy(other.node);
  host_.RunFrames(1);
  EXPECT_TRUE(CoverUp());
}

TEST_F(ScrollTopCheckerTest, ARealPullBeyondTheThresholdReloadsAndTheListRestsAtItsTop) {
  PullList l = Make();
  Wire(l);
  PointerEventData e;
  l.scroll->OnBeginDrag(e);
  // Eight steps of 25 make 200 units of finger travel, without PullFor. The rubber band lets the
  // content follow only in part, so the test asks just that it passes -40.
  e.delta = {0, -25};
  for (int i = 0; i < 8; ++i) {
    l.scroll->OnDrag(e);
    host_.RunFrames(1);
  }
  EXPECT_LT(l.ContentY(), -40);
  l.scroll->OnEndDrag(e);
  EXPECT_TRUE(l.checker->IsLoading());
  host_.RunFor(1);
  EXPECT_NEAR(l.ContentY(), 0, 0.01f);
  EXPECT_FLOAT_EQ(l.Gap(), 41);
  l.checker->SetCompleted();
  // The shortest duration has already gone by since the release, so one frame is enough for the
  // reload to end.
  host_.RunFrames(1);
  ExpectIdle(l);
}

TEST_F(ScrollTopCheckerTest, ARecyclingListIsWatchedThroughItsScrollRectAndItsReleaseCallbackReplaced) {
  GameObject* node = GameObject::Create("Feed", &host_.runtime().scene().root());
  node->SetActive(false);
  node->transform().sizeDelta = {400, kView};
  // The checker comes first: the list binds its scroll rect only in its own creation step.
  auto* checker = node->AddComponent<ScrollTopChecker>();
  auto* loop = node->AddComponent<platform::LoopScrollRect>();
  int earlier = 0;
  loop->onEndDrag = [&] { ++earlier; };
  auto* view = node->AddComponent<InfinityScrollView>();
  checker->infinityScrollView = view;
  node->SetActive(true);
  checker->Initialize(&host_.host());
  int refreshes = 0;
  // Counts the call and answers true in one expression, since the count is at least 1 after the
  // increment.
  checker->onRefresh = [&] { return ++refreshes > 0; };
  // Gives the checker a frame to find the list's scroll rect and hook its release before the drag
  // begins.
  host_.RunFrames(1);

  PointerEventData e;
  loop->OnBeginDrag(e);
  e.delta = {0, -300};
  loop->OnDrag(e);
  host_.RunFrames(1);
  ASSERT_LT(loop->content()->transform().anchoredPosition.y, -40);
  loop->OnEndDrag(e);
  EXPECT_EQ(earlier, 0) << "the checker's release replaced the one set before";
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(checker->IsLoading());
  EXPECT_TRUE(CoverUp());
  checker->SetCompleted();
  host_.RunFor(1.1);
  EXPECT_FALSE(checker->IsLoading());
  EXPECT_FALSE(CoverUp());
}

}  // namespace
}  // namespace UI
