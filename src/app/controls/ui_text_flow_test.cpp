#include "app/controls/ui_text_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/scene/content_size_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"

namespace UI {
namespace {

using platform::GameObject;

// A page of the host's page panel holding the text flow, as a template would.
class FlowPage : public Base {
 public:
  void ScrollToTop() override {}
};

// The box is 200 wide; with the default measurer at size 20 each Hangul letter is 20 wide, so ten letters fit
// exactly and eleven do not. One pass of the tween takes 2 seconds.
class UITextFlowTest : public ::testing::Test {
 protected:
  static constexpr float kBoxWidth = 200;
  static constexpr float kPassSeconds = 2;
  static constexpr const char* kLong = "아주아주아주긴상품이름입니다";  // 14 letters: 280 wide

  UITextFlowTest() {
    pageObject_ = GameObject::Create("FlowPage", &host_.host().PageRectTransform().gameObject());
    pageObject_->transform().Stretch();
    page_ = pageObject_->AddComponent<FlowPage>();
    page_->InitAfterCreation(&host_.host());

    GameObject* box = GameObject::Create("TextFlow", pageObject_);
    box->SetActive(false);
    box->transform().pivot = {0, 0.5f};
    box->transform().sizeDelta = {kBoxWidth, 40};
    flow_ = box->AddComponent<UI_Text_Flow>();

    GameObject* label = GameObject::Create("ProductName", box);
    label->transform().pivot = {0, 0.5f};
    label->transform().anchorMin = label->transform().anchorMax = {0, 0.5f};
    label->transform().sizeDelta = {0, 30};  // not laid out yet
    text_ = label->AddComponent<platform::Text>();
    text_->fontSize = 20;
    label->AddComponent<platform::ContentSizeFitter>()->horizontalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    tween_ = label->AddComponent<platform::TweenPosition>();
    tween_->duration = kPassSeconds;
    tween_->SetEnabled(false);
    flow_->rtProductName = &label->transform();
    flow_->tpProductName = tween_;
  }

  GameObject& Box() { return flow_->gameObject(); }
  float X() { return flow_->rtProductName->localPosition().x; }
  float L() { return flow_->rtProductName->sizeDelta.x; }
  void Show(const std::string& text) {
    text_->text = text;
    Box().SetActive(true);
  }
  // Moves the page past the right edge of the screen, or back into place.
  void PageOffScreen(bool off) {
    const float canvas = host_.host().CanvasRectTransform().rect().width;
    pageObject_->transform().anchoredPosition.x = off ? canvas + 500 : 0;
  }
  // Runs frames until the label is at rest no more, at most maxSeconds; how long that took.
  double SecondsUntilMoving(double maxSeconds) {
    int frames = 0;
    const int limit = static_cast<int>(maxSeconds / testhost::TestHost::kFrameSeconds);
    while (X() == 0 && frames < limit) {
      host_.RunFrames(1);
      ++frames;
    }
    return frames * testhost::TestHost::kFrameSeconds;
  }
  // The pause is game time; the wait for the screen, the pause and the tween's first step each end on a
  // frame, so the label moves a few frames past the second.
  void ExpectStartsAfterOneSecond() {
    const double seconds = SecondsUntilMoving(5);
    EXPECT_GE(seconds, UI_Text_Flow::kStartDelaySeconds);
    EXPECT_LE(seconds, UI_Text_Flow::kStartDelaySeconds + 4 * testhost::TestHost::kFrameSeconds);
  }
  // The movement of two frames of a pass: how far from its start a pass may be seen.
  float Step() { return static_cast<float>((kBoxWidth + L()) * testhost::TestHost::kFrameSeconds / kPassSeconds) * 2; }

  testhost::TestHost host_;
  GameObject* pageObject_ = nullptr;
  FlowPage* page_ = nullptr;
  UI_Text_Flow* flow_ = nullptr;
  platform::Text* text_ = nullptr;
  platform::TweenPosition* tween_ = nullptr;
};

TEST_F(UITextFlowTest, ALabelThatFitsNeverMoves) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {{"exactly the box", "가나다라마바사아자차"}, {"shorter", "상품"}, {"latin", "Coin x10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.text);
    host_.RunFor(6);
    EXPECT_GT(L(), 0);
    EXPECT_LE(L(), kBoxWidth);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(tween_->enabled());
    Box().SetActive(false);
  }
}

TEST_F(UITextFlowTest, ALongLabelOnScreenStartsAfterOneSecondAndLeavesPastTheLeftEdge) {
  Show(kLong);
  ExpectStartsAfterOneSecond();
  EXPECT_FLOAT_EQ(L(), 280);
  EXPECT_FLOAT_EQ(tween_->from.x, 0);
  EXPECT_FLOAT_EQ(tween_->to.x, -280);
  EXPECT_FLOAT_EQ(flow_->startX, kBoxWidth);
  float lowest = 0;
  while (X() <= 0 && lowest > -1000) {
    lowest = std::min(lowest, X());
    host_.RunFrames(1);
  }
  EXPECT_NEAR(lowest, -280, 0.01);
}

TEST_F(UITextFlowTest, ALabelInAPageOffScreenStartsOnlyOnceOnScreenAndASecondLater) {
  PageOffScreen(true);
  Show(kLong);
  host_.RunFor(5);
  EXPECT_EQ(X(), 0);
  PageOffScreen(false);
  ExpectStartsAfterOneSecond();
}

TEST_F(UITextFlowTest, LoopingPassesStartAtTheRightEdgeAndLeaveAtMinusL) {
  Show(kLong);
  ASSERT_GT(SecondsUntilMoving(5), 0);
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    // Out to the left...
    ASSERT_TRUE(host_.RunUntil([this] { return X() > 0; }, kPassSeconds + 0.5));
    // ...then in again from x = W, with the same pace as the first pass.
    EXPECT_NEAR(X(), kBoxWidth, Step());
    EXPECT_FLOAT_EQ(tween_->from.x, kBoxWidth);
    EXPECT_FLOAT_EQ(tween_->to.x, -280);
    ASSERT_TRUE(host_.RunUntil([this] { return X() < 0; }, 1));
    host_.RunFor(kPassSeconds / 2);
    EXPECT_LT(X(), 0);
  }
}

TEST_F(UITextFlowTest, DisablingAtAnyStepPutsTheLabelBackAndEnablingStartsOver) {
  struct Case {
    const char* name;
    std::function<void()> reach;
  };
  const Case cases[] = {
      {"waiting to come on screen",
       [this] {
         PageOffScreen(true);
         host_.RunFor(0.5);
       }},
      {"in the one-second pause", [this] { host_.RunFor(0.5); }},
      {"in the first pass", [this] { host_.RunFor(1.5); }},
      {"looping", [this] { host_.RunFor(1 + kPassSeconds + 0.7); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PageOffScreen(false);
    Show(kLong);
    c.reach();
    Box().SetActive(false);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(tween_->enabled());
    host_.RunFor(4);
    EXPECT_EQ(X(), 0);

    PageOffScreen(false);
    Box().SetActive(true);
    ExpectStartsAfterOneSecond();
    // Starting over means the first pass again: from rest to the left.
    EXPECT_FLOAT_EQ(tween_->from.x, 0);
    EXPECT_LT(X(), 0);
    Box().SetActive(false);
  }
}

TEST_F(UITextFlowTest, ATextChangedWhileHiddenIsMeasuredAgainWhenShown) {
  Show(kLong);
  ASSERT_GT(SecondsUntilMoving(5), 0);
  Box().SetActive(false);
  Show("상품");
  host_.RunFor(4);
  EXPECT_EQ(X(), 0);
  Box().SetActive(false);
  Show(kLong);
  ExpectStartsAfterOneSecond();
}

TEST_F(UITextFlowTest, TheFlowFindsTheHostOfAPageInitialisedAfterItWasEnabled) {
  // A template's page gets its host only after its tree, the text flow included, is built and enabled.
  FlowPage* late = nullptr;
  {
    GameObject* other = GameObject::Create("LatePage", &host_.host().PageRectTransform().gameObject());
    other->transform().Stretch();
    late = other->AddComponent<FlowPage>();
    flow_->gameObject().SetParent(other);
  }
  Show(kLong);
  host_.RunFor(3);
  EXPECT_EQ(X(), 0);
  late->InitAfterCreation(&host_.host());
  ExpectStartsAfterOneSecond();
}

TEST_F(UITextFlowTest, DestroyingThePageWhileLoopingLeavesNothingRunning) {
  Show(kLong);
  host_.RunFor(1 + kPassSeconds + 0.5);
  ASSERT_NE(X(), 0);
  GameObject::Destroy(pageObject_);
  host_.RunFor(kPassSeconds * 2);
  SUCCEED();
}

}  // namespace
}  // namespace UI
