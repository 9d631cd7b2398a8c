/*
 * Drives real views through a test host frame by frame and checks where they stand and how much
 * game time a slide takes. The fixture shows one page and reads the canvas size; a test starts a
 * routine with StartOnHost, which returns a flag that turns true when the routine ends, and then
 * runs frames until it does. Later tests cover focus requests and using a view again after
 * disposal.
 */
#include "app/views/ui_base.h"

#include <gtest/gtest.h>

#include "app/host/game_manager.h"
#include "platform/rx/subject.h"
#include "platform/scene/tween/tween.h"
#include "services/world/world.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace platform {
// Has to live in the namespace of Vector3, where GoogleTest finds it by argument-dependent lookup;
// failures then print coordinates.
static void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace platform

namespace {

using platform::Vector3;
using testhost::PageA;
using testhost::PageB;
using testhost::PageC;
using testhost::TestHost;
using UI::ETweenDirection;

TestHost::Options WithPages() {
  TestHost::Options o;
  o.registerTemplates = testhost::RegisterTestPages;
  return o;
}

// The canvas size is read from the host, so the expected positions do not depend on a fixed screen
// size.
class UIBaseTest : public ::testing::Test {
 protected:
  UIBaseTest() : host_(WithPages()) {
    page_ = gm().ShowUI<PageA>();
    const platform::Rect canvas = gm().CanvasRectTransform().rect();
    w_ = canvas.width;
    h_ = canvas.height;
  }
  GameManager& gm() { return host_.host(); }
  Vector3 Position() const { return page_->transform().localPosition(); }
  // Runs frames until the routine has ended; the game time that took.
  double TimeUntil(const std::shared_ptr<const bool>& done) {
    const double start = host_.runtime().time().time;
    // The limit makes a slide that never ends fail the test instead of hanging it.
    EXPECT_TRUE(host_.RunUntil([&] { return *done; }, 5));
    return host_.runtime().time().time - start;
  }
  // Spells out the expected points separately from SetTweenDirection, so a wrong sign or axis
  // there shows up as a mismatch.
  Vector3 StartPoint(ETweenDirection dir) const {
    switch (dir) {
      case ETweenDirection::Right_Left:
        return {w_, 0, 0};
      case ETweenDirection::Left_Right:
        return {-w_, 0, 0};
      case ETweenDirection::Top_Bottom:
        return {0, h_, 0};
      case ETweenDirection::Bottom_Top:
        return {0, -h_, 0};
      default:
        return {0, 0, 0};
    }
  }

  // Slides advance in whole frames, so the time checks allow a few frames of tolerance.
  static constexpr double kFrame = TestHost::kFrameSeconds;
  TestHost host_;
  PageA* page_ = nullptr;
  float w_ = 0, h_ = 0;
};

// None is left out because it has no edge to start from.
const ETweenDirection kSlides[] = {ETweenDirection::Right_Left, ETweenDirection::Left_Right,
                                   ETweenDirection::Top_Bottom, ETweenDirection::Bottom_Top};

TEST_F(UIBaseTest, SlideInStartsOffScreenMovesAFrameLaterAndEndsAtRest) {
  ASSERT_NE(page_, nullptr);
  ASSERT_GT(w_, 0);
  auto done = host_.StartOnHost(page_->Play_TP(ETweenDirection::Right_Left, 0.25f, false));
  // StartOnHost runs the routine up to its first wait, so the view is off screen before any frame
  // has run.
  EXPECT_EQ(Position(), (Vector3{w_, 0, 0}));
  EXPECT_EQ(page_->transform().rect().width, w_);  // shifted, not squeezed
  // The first frame only ends the wait in Play_TP, and the tween then begins at factor 0; movement
  // shows in the second.
  host_.RunFrames(1);
  EXPECT_EQ(Position(), (Vector3{w_, 0, 0}));
  host_.RunFrames(1);
  EXPECT_LT(Position().x, w_);
  EXPECT_GT(Position().x, 0);
  EXPECT_EQ(Position().y, 0);

  const double took = TimeUntil(done);
  // Two frames were run before the measurement began, hence the lower bound of two frames less.
  EXPECT_GE(took, 0.25 - 2 * kFrame);
  EXPECT_LE(took, 0.25 + 2 * kFrame);
  EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
  // Zero offsets show that the view fills the canvas again, which the position alone would not
  // prove.
  EXPECT_EQ(page_->transform().offsetMin(), (platform::Vector2{0, 0}));
  EXPECT_EQ(page_->transform().offsetMax(), (platform::Vector2{0, 0}));
}

TEST_F(UIBaseTest, EverySlideStartsAtItsEdge) {
  for (ETweenDirection dir : kSlides) {
    SCOPED_TRACE(static_cast<int>(dir));
    auto done = host_.StartOnHost(page_->Play_TP(dir, 0.25f, false));
    EXPECT_EQ(Position(), StartPoint(dir));
    TimeUntil(done);
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
  }
}

TEST_F(UIBaseTest, ASecondSlideKeepsTheDurationOfTheFirst) {
  TimeUntil(host_.StartOnHost(page_->Play_TP(ETweenDirection::Right_Left, 0.25f, false)));
  // Asks for 1 second, but the tween made by the first slide keeps its 0.25.
  const double took = TimeUntil(host_.StartOnHost(page_->Play_TP(ETweenDirection::Left_Right, 1.0f, false)));
  EXPECT_LE(took, 0.25 + 2 * kFrame);
  EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
  EXPECT_FLOAT_EQ(page_->gameObject().GetComponent<platform::TweenPosition>()->duration, 0.25f);
}

TEST_F(UIBaseTest, TwoSlidesAtOnceShareTheTweenAndEndTogether) {
  auto first = host_.StartOnHost(page_->Play_TP(ETweenDirection::Right_Left, 0.25f, false));
  host_.RunFrames(6);
  auto second = host_.StartOnHost(page_->Play_TP(ETweenDirection::Bottom_Top, 0.25f, false));
  EXPECT_FALSE(*first);
  // Stops as soon as either routine ends; finding both ended right after shows that one finished
  // event woke both.
  ASSERT_TRUE(host_.RunUntil([&] { return *first || *second; }, 2));
  EXPECT_TRUE(*first);
  EXPECT_TRUE(*second);
  EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
}

TEST_F(UIBaseTest, StayKeepsTheViewAtRestAndAReverseSlideTakesItToTheEdge) {
  for (ETweenDirection dir : kSlides) {
    SCOPED_TRACE(static_cast<int>(dir));
    // A fresh host for each direction, so Stay does not meet a tween left by the direction before.
    TestHost host(WithPages());
    PageB* page = host.host().ShowUI<PageB>();
    auto stay = host.StartOnHost(page->Stay(dir, 0.25f, false));
    EXPECT_EQ(page->transform().localPosition(), (Vector3{0, 0, 0}));
    host.RunFrames(1);
    // One frame is enough, since Stay waits for the next frame and not for the tween.
    EXPECT_TRUE(*stay);
    EXPECT_EQ(page->transform().localPosition(), (Vector3{0, 0, 0}));

    auto out = host.StartOnHost(page->PlayReverse_TP(false));
    ASSERT_TRUE(host.RunUntil([&] { return *out; }, 1));
    EXPECT_EQ(page->transform().localPosition(), StartPoint(dir));
    EXPECT_TRUE(page->gameObject().activeSelf());  // the caller hides it
  }
}

TEST_F(UIBaseTest, ReverseSlideWithExplicitPointsRunsFromToBackToFrom) {
  // This slide creates the tween; the reverse overload only changes an existing one and never adds
  // it.
  TimeUntil(host_.StartOnHost(page_->Play_TP(ETweenDirection::Right_Left, 0.25f, false)));
  auto done = host_.StartOnHost(page_->PlayReverse_TP({0, -300, 0}, {0, 100, 0}, 0.5f, false));
  // Reversed play starts at the second point, y = 100, and ends at the first, y = -300.
  EXPECT_EQ(Position(), (Vector3{0, 100, 0}));
  const double took = TimeUntil(done);
  EXPECT_GE(took, 0.5 - 2 * kFrame);
  EXPECT_EQ(Position(), (Vector3{0, -300, 0}));
  // The new duration stays for later slides.
  EXPECT_GE(TimeUntil(host_.StartOnHost(page_->Play_TP(ETweenDirection::Right_Left, 0.25f, false))), 0.5 - kFrame);
}

TEST_F(UIBaseTest, ReverseSlideWithoutATweenLogsAndEndsAtOnce) {
  struct Case {
    const char* name;
    std::function<platform::Routine(PageA*)> play;
  };
  const Case cases[] = {
      {"along its tween", [](PageA* p) { return p->PlayReverse_TP(false); }},
      {"between given points",
       [](PageA* p) {
         return p->PlayReverse_TP({0, 0, 0}, {10, 0, 0}, 0.25f, false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.log().Clear();
    auto done = host_.StartOnHost(c.play(page_));
    // True without a single frame run, because the routine returns before its first wait. The page
    // has never slid, so it has no tween.
    EXPECT_TRUE(*done);
    EXPECT_TRUE(host_.log().ContainsError("Tween reverse null error. UI_Page_Main"));
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
    // The failed reverse has not added a tween either.
    EXPECT_EQ(page_->gameObject().GetComponent<platform::TweenPosition>(), nullptr);
  }
}

TEST_F(UIBaseTest, StartPositionIsTheSlidesStartKeepingTheSize) {
  for (ETweenDirection dir : kSlides) {
    SCOPED_TRACE(static_cast<int>(dir));
    page_->SetToTweenStartPosition(dir);
    EXPECT_EQ(Position(), StartPoint(dir));
    EXPECT_EQ(page_->transform().rect().size(), (platform::Vector2{w_, h_}));
    // A slide without direction sets the offsets back to zero, so the next direction starts from a
    // page at rest.
    TimeUntil(host_.StartOnHost(page_->Play_TP(ETweenDirection::None, 0.1f, false)));
  }
  page_->SetToTweenStartPosition(ETweenDirection::Bottom_Top);
  // Equal offsets mean a pure shift: both edges moved down by the canvas height.
  EXPECT_EQ(page_->transform().offsetMin(), (platform::Vector2{0, -h_}));
  EXPECT_EQ(page_->transform().offsetMax(), (platform::Vector2{0, -h_}));
}

TEST_F(UIBaseTest, NoDirectionSlidesNothingButStillWaitsForTheTween) {
  // Moves the page away first, so the check below shows that a slide with None brings it back at
  // once.
  page_->SetToTweenStartPosition(ETweenDirection::Right_Left);
  auto done = host_.StartOnHost(page_->Play_TP(ETweenDirection::None, 0.25f, false));
  EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
  host_.RunFrames(3);
  EXPECT_FALSE(*done);
  EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
  // Three frames have already run since the start; the fourth is tolerance.
  EXPECT_GE(TimeUntil(done), 0.25 - 4 * kFrame);
  EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
}

TEST_F(UIBaseTest, OtherTweenKindsEndAtOnceWithoutPlaying) {
  auto* alpha = page_->gameObject().AddComponent<platform::TweenAlpha>();
  // Disabled first, so that a play that started the tween after all would be seen in enabled().
  alpha->SetEnabled(false);
  EXPECT_TRUE(*host_.StartOnHost(page_->Play_Tween(alpha, false)));
  EXPECT_TRUE(*host_.StartOnHost(page_->PlayReverse_Tween(alpha, false)));
  EXPECT_FALSE(alpha->enabled());
}

TEST_F(UIBaseTest, RotationTweenPlaysOnFromWhereItIs) {
  auto* spin = page_->gameObject().AddComponent<platform::TweenRotation>();
  spin->from = {0, 0, 0};
  spin->to = {0, 0, 90};
  spin->duration = 0.5f;
  spin->SetEnabled(false);
  spin->SetFactor(0.5f);
  const double took = TimeUntil(host_.StartOnHost(page_->Play_Tween(spin, false)));
  // From factor 0.5, half of the 0.5 seconds remains, about 0.25. A restart from zero would take
  // twice that.
  EXPECT_LE(took, 0.25 + 2 * kFrame);
  EXPECT_EQ(page_->transform().localEulerAngles, (Vector3{0, 0, 90}));
  // The forward play left the factor at its end, so the reverse turns the whole way back to zero.
  TimeUntil(host_.StartOnHost(page_->PlayReverse_Tween(spin, false)));
  EXPECT_EQ(page_->transform().localEulerAngles, (Vector3{0, 0, 0}));
}

// ---- host link and focus -------------------------------------------------------------------

TEST_F(UIBaseTest, RegainingFocusAsksForTheReservedMoveOncePerActiveInitialisedView) {
  gm().ShowUI<PageB>();
  gm().ShowUI<PageC>();
  // Active but never given the host.
  platform::GameObject* loose = platform::GameObject::Create("Loose", host_.Find("UICanvas/PagePanel"));
  EXPECT_EQ(loose->AddComponent<PageA>()->GetIGame<IGameUI>(), nullptr);
  World& world = *gm().CurrentWorld();

  struct Step {
    bool focus;
    bool hideFirstPage;
    int requestsAfter;
  };
  // The totals add up over the steps: three shown pages ask on the first gain of focus, losing it
  // adds nothing, and with one page hidden the next gain adds two, 3 + 2 = 5. The loose page never
  // counts.
  const Step steps[] = {{false, false, 0}, {true, false, 3}, {false, false, 3}, {true, true, 5}};
  for (const Step& s : steps) {
    if (s.hideFirstPage) page_->Hide();
    host_.SetFocus(s.focus);
    EXPECT_EQ(world.MovePushNotificationRequests(), s.requestsAfter) << "focus " << s.focus;
  }
}

TEST_F(UIBaseTest, DisposingEndsWhatTheViewSubscribedAndInitialisingAgainMakesItUsable) {
  platform::Subject<> ping;
  int heard = 0;
  ping.Subscribe(page_->lifetime(), [&heard] { ++heard; });
  ping.OnNext();
  page_->Dispose();
  EXPECT_TRUE(page_->Disposed());
  // This second signal comes after disposal and must not be heard, so the count stays at 1.
  ping.OnNext();
  EXPECT_EQ(heard, 1);

  page_->InitAfterCreation(&gm());
  EXPECT_FALSE(page_->Disposed());
  EXPECT_EQ(page_->GetIGame<IGameApplication>(), static_cast<IGameApplication*>(&gm()));
  // The slide can only end if the finished event still reaches the view after it was initialised
  // again.
  auto done = host_.StartOnHost(page_->Play_TP(ETweenDirection::Top_Bottom, 0.25f, false));
  TimeUntil(done);
  EXPECT_TRUE(*done);
}

}  // namespace
