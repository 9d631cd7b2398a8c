/*
 * Runs toasts, the loading cover and the fade cover inside a test host, advancing its frames by
 * hand and reading the state of the scene objects after them. OverlayTest owns the host, with a
 * main page that carries one button, and a derived fixture for each overlay loads or shows what
 * its tests need. Toast tests sample what is visible, cover tests tap the button beneath, and fade
 * tests read the alpha of the cover's image. Timing checks leave a tolerance of a few frames or a
 * small alpha difference where the exact frame does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/views/ui_toast_message.h"
#include "app/views/ui_top_fade_in_out.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using testhost::TestHost;
using UI::eToastIconType;
using UI::UI_Toast_Message;

constexpr double kFrame = TestHost::kFrameSeconds;
const std::string kToastPath = "UICanvas/TopPanel/UI_Toast_Message";
const std::string kPageButton = "UICanvas/PagePanel/UI_Page_Main/Button";

// The main page with one button in its middle, to see whether a tap gets through the cover.
void RegisterPageWithButton(platform::TemplateRegistry& templates) {
  templates.Register(testhost::kPageA, [] {
    auto root = std::make_unique<platform::GameObject>(testhost::kPageA);
    root->transform().Stretch();
    root->AddComponent<testhost::PageA>();
    platform::GameObject::Create("Button", root.get())->AddComponent<platform::Button>();
    return root;
  });
}

TestHost::Options WithPage() {
  TestHost::Options options;
  options.registerTemplates = RegisterPageWithButton;
  return options;
}

class OverlayTest : public ::testing::Test {
 protected:
  OverlayTest() : host_(WithPage()) {}

  GameManager& gm() { return host_.host(); }
  // Looks the toast up by path on each call and gives null when the object or its component is not
  // there.
  UI_Toast_Message* Toast() {
    platform::GameObject* go = host_.Find(kToastPath);
    return go ? go->GetComponent<UI_Toast_Message>() : nullptr;
  }

  TestHost host_;
};

// ---- toasts ------------------------------------------------------------------------------

class ToastTest : public OverlayTest {
 protected:
  ToastTest() { gm().LoadToastMessage(); }

  // What the user sees this frame: the message of a toast that is at least partly visible.
  std::string Visible() {
    // An active toast at alpha 0 counts as not visible, so the frames before a fade in and after a
    // fade out give an empty string. The text comes from whichever of the two layouts is active.
    UI_Toast_Message* t = Toast();
    if (!t || !t->gameObject().activeSelf() || t->canvasGroup->alpha <= 0) return "";
    return t->objSingleMessage->activeSelf() ? t->textSingleMessage->text : t->textMessage->text;
  }
};

TEST_F(ToastTest, ToastsRequestedTogetherAppearOneAfterAnotherInOrder) {
  struct Shown {
    std::string message;
    double seconds;
    bool reachedFullAlpha;
  };
  gm().ShowToastMessage("하나", 1);
  gm().ShowToastMessage("둘", 1);
  gm().ShowToastMessage("셋", 1);
  std::vector<Shown> shown;
  // Six seconds must hold three toasts of 1 second plus two fades each, which leaves room for a
  // kFadeSeconds of up to 0.5.
  for (int frame = 0; frame < 6 / kFrame; ++frame) {
    host_.RunFrames(1);
    const std::string now = Visible();
    if (now.empty()) continue;
    // A new entry starts only when the message changes, so a toast that came back after another
    // one would add a fourth entry and fail the size check.
    if (shown.empty() || shown.back().message != now) shown.push_back({now, 0, false});
    shown.back().seconds += kFrame;
    if (Toast()->canvasGroup->alpha >= 1) shown.back().reachedFullAlpha = true;
  }
  ASSERT_EQ(shown.size(), 3u);
  const char* order[] = {"하나", "둘", "셋"};
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_EQ(shown[i].message, order[i]);
    EXPECT_TRUE(shown[i].reachedFullAlpha);
    // Its duration plus a fade in and a fade out, give or take the frames at either end.
    EXPECT_NEAR(shown[i].seconds, 1 + 2 * UI_Toast_Message::kFadeSeconds, 3 * kFrame);
  }
  EXPECT_FALSE(Toast()->gameObject().activeSelf());
}

TEST_F(ToastTest, LayoutAndIconFollowTheRequest) {
  struct Case {
    const char* name;
    std::function<void(GameManager&)> request;
    bool single;
    std::string title, message, icon;
  };
  // The value 7 stands for an icon outside the known ones: it must fall back to icon_book, the
  // same icon a request without one gets.
  const Case cases[] = {
      {"message only", [](GameManager& g) { g.ShowToastMessage("저장했습니다", 1); }, true, "", "저장했습니다",
       "icon_book"},
      {"with a title", [](GameManager& g) { g.ShowToastMessage("축하합니다", "레벨이 올랐어요", 1); }, false,
       "축하합니다", "레벨이 올랐어요", "icon_book"},
      {"icon", [](GameManager& g) { g.ShowToastMessage(eToastIconType::SadFace, "실패했어요", 1); }, true, "",
       "실패했어요", "icon_sadface"},
      {"unknown icon", [](GameManager& g) { g.ShowToastMessage(static_cast<eToastIconType>(7), "알림", 1); }, true, "",
       "알림", "icon_book"},
      {"icon and title",
       [](GameManager& g) {
         g.ShowToastMessage(eToastIconType::Congratulation, "달성", "미션 완료", 1, nullptr, nullptr);
       },
       false, "달성", "미션 완료", "icon_banners6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.request(gm());
    host_.RunFrames(2);
    UI_Toast_Message* t = Toast();
    ASSERT_TRUE(t->gameObject().activeSelf());
    EXPECT_EQ(t->objSingleMessage->activeSelf(), c.single);
    EXPECT_EQ(t->objMessageWithTitle->activeSelf(), !c.single);
    platform::Image* icon = c.single ? t->imgSingleIcon : t->imgIcon;
    ASSERT_NE(icon->sprite, nullptr);
    EXPECT_EQ(icon->sprite->name, c.icon);
    if (c.single) {
      EXPECT_EQ(t->textSingleMessage->text, c.message);
    } else {
      EXPECT_EQ(t->textTitle->text, c.title);
      EXPECT_EQ(t->textMessage->text, c.message);
    }
    // Toasts are shown one after another, so each case waits for its own to close; otherwise the
    // next case would still be looking at this one.
    ASSERT_TRUE(host_.RunUntil([t] { return !t->gameObject().activeSelf(); }, 3));
  }
}

TEST_F(ToastTest, OnShowRunsBeforeItIsVisibleAndOnCloseAfterItHasFadedOut) {
  std::vector<std::string> events;
  platform::GameObject* shownObject = nullptr;
  // Each callback records the toast's visibility at the moment it is called, so the events check
  // both the order of the calls and the state of the fade.
  gm().ShowToastMessage(
      "알림", 1,
      [&](platform::GameObject* go) {
        shownObject = go;
        events.push_back(Visible().empty() ? "show:hidden" : "show:visible");
      },
      [&] { events.push_back(Toast()->canvasGroup->alpha <= 0 ? "close:faded" : "close:visible"); });
  host_.RunFrames(1);
  EXPECT_EQ(events, std::vector<std::string>{"show:hidden"});
  EXPECT_EQ(shownObject, host_.Find(kToastPath));
  // Covers the 1 second duration and both fades, with three frames to spare for the steps between
  // them.
  host_.RunFor(1 + 2 * UI_Toast_Message::kFadeSeconds + 3 * kFrame);
  EXPECT_EQ(events, (std::vector<std::string>{"show:hidden", "close:faded"}));
  EXPECT_FALSE(Toast()->gameObject().activeSelf());
}

// ---- loading cover -----------------------------------------------------------------------

class LoadingCoverTest : public OverlayTest {
 protected:
  // The page has to be shown first, since the button that the tests tap is part of it.
  LoadingCoverTest() { gm().ShowUI<testhost::PageA>(); }
  platform::GameObject* Spinner() { return host_.Find("UICanvas/Loading/Spinner"); }
};

TEST_F(LoadingCoverTest, TouchesReachThePageUnlessTheCoverBlocksThem) {
  struct Case {
    bool isBlockTouch, isShowImg;
    platform::TapResult tap;
  };
  // All four combinations show that the two flags are independent: isBlockTouch alone decides the
  // tap and isShowImg alone the spinner. With {true, false} the cover has no spinner and still
  // blocks.
  const Case cases[] = {
      {false, true, platform::TapResult::Clicked},
      {true, true, platform::TapResult::Blocked},
      {true, false, platform::TapResult::Blocked},
      {false, false, platform::TapResult::Clicked},
  };
  platform::Lifetime lifetime;
  int clicks = 0;
  host_.Find(kPageButton)->GetComponent<platform::Button>()->onClick().Subscribe(lifetime, [&] { ++clicks; });
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.isBlockTouch << c.isShowImg);
    gm().ShowLoadingUI(c.isBlockTouch, c.isShowImg);
    EXPECT_TRUE(gm().OnLoading());
    EXPECT_EQ(Spinner()->activeInHierarchy(), c.isShowImg);
    // The counter runs on through all cases, so each one compares it with its value just before
    // the tap.
    const int before = clicks;
    EXPECT_EQ(host_.Tap(kPageButton), c.tap);
    EXPECT_EQ(clicks - before, c.tap == platform::TapResult::Clicked ? 1 : 0);
    gm().HideLoadingUI();
  }
}

// Shows are not counted: after two shows a single hide must clear the loading state, the spinner
// and the touch block together.
TEST_F(LoadingCoverTest, OneHideRemovesTheCoverWhateverNumberOfShows) {
  gm().ShowLoadingUI(true, true);
  gm().ShowLoadingUI(true, true);
  gm().HideLoadingUI();
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_FALSE(Spinner()->activeInHierarchy());
  EXPECT_EQ(host_.Tap(kPageButton), platform::TapResult::Clicked);
}

// The latest show decides: true followed by false must leave the page tappable.
TEST_F(LoadingCoverTest, ANonBlockingShowAfterABlockingOneLetsTouchesThrough) {
  gm().ShowLoadingUI(true, true);
  gm().ShowLoadingUI(false, true);
  EXPECT_EQ(host_.Tap(kPageButton), platform::TapResult::Clicked);
}

// ---- fade cover --------------------------------------------------------------------------

class FadeCoverTest : public OverlayTest {
 protected:
  // The host is a member of the base fixture and so already exists when the cover is created here.
  FadeCoverTest() : cover_(gm().ShowUI<UI::UI_Top_FadeInOut>()) {}
  float Alpha() const { return cover_->img->color.a; }
  UI::UI_Top_FadeInOut* cover_;
};

TEST_F(FadeCoverTest, FadeInGoesFromTheSetAlphaToZeroOverItsDuration) {
  cover_->SetAlpha(0.5f);
  platform::RoutineHandle fade = cover_->StartRoutine(cover_->JobFadeIn(1));
  // Starting the fade must not move the alpha before any time has passed.
  EXPECT_FLOAT_EQ(Alpha(), 0.5f);
  std::vector<float> samples;
  for (int i = 0; i < 4; ++i) {
    host_.RunFor(0.25);
    samples.push_back(Alpha());
  }
  // The fade is linear from the set alpha: after a quarter of its 1 second, 0.5 * (1 - 0.25) =
  // 0.375, then 0.25, 0.125 and 0.
  EXPECT_NEAR(samples[0], 0.375f, 0.01f);
  EXPECT_NEAR(samples[1], 0.25f, 0.01f);
  EXPECT_NEAR(samples[2], 0.125f, 0.01f);
  EXPECT_FLOAT_EQ(samples[3], 0.f);
  host_.RunFrames(1);
  EXPECT_FALSE(fade.IsRunning());
  // The fade changes the image's alpha only; bgAlpha keeps the value given to SetAlpha.
  EXPECT_FLOAT_EQ(cover_->bgAlpha, 0.5f);
}

TEST_F(FadeCoverTest, DeactivatingMidFadeStopsAtTheCurrentAlpha) {
  struct Case {
    const char* runner;
    platform::Component* on;
  };
  // The fade is run once by the cover itself and once by the host, which cover_->Hide() does not
  // hide. Hiding the cover must end the fade in both cases.
  const Case cases[] = {{"cover", cover_}, {"host", &gm()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runner);
    cover_->Show();
    // Puts the alpha back to 1, because the case before leaves it near 0.5.
    cover_->SetAlpha(1);
    c.on->StartRoutine(cover_->JobFadeIn(1));
    host_.RunFor(0.5);
    const float stopped = Alpha();
    // Half of a 1 second fade from 1 leaves about 0.5.
    EXPECT_NEAR(stopped, 0.5f, 0.02f);
    cover_->Hide();
    host_.RunFor(1);
    EXPECT_FLOAT_EQ(Alpha(), stopped);
    // Showing the cover again does not resume the stopped fade.
    cover_->Show();
    host_.RunFor(1);
    EXPECT_FLOAT_EQ(Alpha(), stopped);
  }
}

// With nothing to fade the routine must finish inside StartRoutine, before any frame runs. A list
// that holds only a null image has to behave like an empty one, not wait out the durations.
TEST_F(FadeCoverTest, FadeOverNoImagesEndsAtOnce) {
  platform::RoutineHandle fade = cover_->StartRoutine(cover_->JobFadeInOut(1, 0, 1, {}));
  EXPECT_FALSE(fade.IsRunning());
  std::vector<platform::Image*> none(1, nullptr);
  fade = cover_->StartRoutine(cover_->JobFadeInOut(1, 0, 1, none));
  EXPECT_FALSE(fade.IsRunning());
}

}  // namespace
