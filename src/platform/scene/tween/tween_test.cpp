#include "platform/scene/tween/tween.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

namespace platform {
namespace {

constexpr float kDuration = 0.25f;
// A frame length that adds up exactly, for tests about time rather than rounding.
constexpr double kExactFrame = 1.0 / 64;

// Counts the finished events it hears and the owner ambient at each.
struct Listener : Owner {
  int finished = 0;
  Owner* ambient = nullptr;
  void Listen(Tweener& t) {
    t.onFinished().Subscribe(lifetime(), [this] {
      ++finished;
      ambient = AmbientOwner::Current().Get();
    });
  }
};

void ExpectNear(Vector3 v, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(v.x, expected.x, tolerance);
  EXPECT_NEAR(v.y, expected.y, tolerance);
  EXPECT_NEAR(v.z, expected.z, tolerance);
}

// A tween that waits to be played, as views keep theirs.
template <class T>
T* AddTween(GameObject* go) {
  T* t = go->AddComponent<T>();
  t->SetEnabled(false);
  t->duration = kDuration;
  return t;
}

template <class T>
Tweener* AddMotion(GameObject* go, Vector3 from, Vector3 to) {
  T* t = AddTween<T>(go);
  t->from = from;
  t->to = to;
  return t;
}

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_->AddComponent<CanvasScaler>()->Apply(1080, 1920);
  }
  ~TweenTest() override { runtime_.SetTimeScale(1); }

  void Frame(double dt = 1.0 / 60) {
    clock_->Advance(dt);
    runtime_.Tick();
  }
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }

  GameObject* Box() { return GameObject::Create("Box", canvas_); }

  ManualClock* clock_;
  Runtime runtime_;
  GameObject* canvas_;
};

// The two transform tweens, seen through what each one moves.
struct MotionCase {
  const char* name;
  Tweener* (*add)(GameObject*, Vector3 from, Vector3 to);
  Vector3 (*read)(GameObject*);
};

const MotionCase kMotionCases[] = {
    {"position", AddMotion<TweenPosition>, [](GameObject* g) { return g->transform().localPosition(); }},
    {"rotation", AddMotion<TweenRotation>, [](GameObject* g) { return g->transform().localEulerAngles; }},
};

TEST_F(TweenTest, ForwardPlayReachesItsEndOnceAndStops) {
  const Vector3 from{0, 0, 0}, to{300, -120, 90};
  for (const auto& c : kMotionCases) {
    SCOPED_TRACE(c.name);
    GameObject* box = Box();
    Tweener* tween = c.add(box, from, to);
    Listener listener;
    listener.Listen(*tween);
    tween->ResetToBeginning();
    tween->PlayForward();

    Frames(6, 1.0 / 60);  // 0.1 s
    EXPECT_NEAR(tween->factor(), 0.4f, 1e-3f);
    ExpectNear(c.read(box), Vector3::Lerp(from, to, 0.4f));
    EXPECT_EQ(listener.finished, 0);

    Frames(9, 1.0 / 60);  // 0.25 s in all
    EXPECT_EQ(tween->factor(), 1);
    ExpectNear(c.read(box), to);
    EXPECT_EQ(listener.finished, 1);
    EXPECT_EQ(listener.ambient, &listener);
    EXPECT_FALSE(tween->enabled());

    Frames(30, 1.0 / 60);
    EXPECT_EQ(listener.finished, 1);
    ExpectNear(c.read(box), to);
    GameObject::Destroy(box);
    Frame();
  }
}

// Followers of a slide hear every step with the value already applied, the last one before the end.
TEST_F(TweenTest, UpdateIsHeardAfterEveryStepAndBeforeTheFinish) {
  GameObject* box = Box();
  auto* tween = AddTween<TweenPosition>(box);
  tween->from = {0, 0, 0};
  tween->to = {160, 0, 0};
  std::vector<float> seen;
  int finishedAtUpdate = -1;
  Lifetime lifetime;
  tween->onUpdate().Subscribe(lifetime, [&] { seen.push_back(box->transform().localPosition().x); });
  tween->onFinished().Subscribe(lifetime, [&] { finishedAtUpdate = static_cast<int>(seen.size()); });
  tween->ResetToBeginning();
  tween->PlayForward();
  Frames(20, kExactFrame);
  ASSERT_EQ(seen.size(), 16u) << "0.25 s in steps of 1/64 s";
  EXPECT_NEAR(seen.front(), 10, 1e-3f);
  EXPECT_NEAR(seen.back(), 160, 1e-3f);
  EXPECT_EQ(finishedAtUpdate, 16);
  tween->SetFactor(0.5f);
  EXPECT_EQ(seen.size(), 16u) << "a jump is no step of the play";
}

TEST_F(TweenTest, PlayReverseGoesBackToFrom) {
  // From the end, and from halfway after a forward play was cut short.
  const struct {
    const char* name;
    float startFactor;
    int framesToFrom;
  } cases[] = {{"from the end", 1, 16}, {"from halfway", 0.5f, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* box = Box();
    auto* tween = AddTween<TweenPosition>(box);
    tween->from = {-540, 0, 0};
    tween->to = {0, 0, 0};
    Listener listener;
    listener.Listen(*tween);
    tween->SetFactor(c.startFactor);
    tween->PlayReverse();
    EXPECT_FALSE(tween->forward());

    Frames(c.framesToFrom - 1, kExactFrame);
    EXPECT_EQ(listener.finished, 0);
    EXPECT_GT(tween->factor(), 0);
    Frame(kExactFrame);
    EXPECT_EQ(tween->factor(), 0);
    ExpectNear(box->transform().localPosition(), tween->from);
    EXPECT_EQ(listener.finished, 1);
    EXPECT_FALSE(tween->enabled());
    GameObject::Destroy(box);
    Frame();
  }
}

// A delay holds the value where it is, then the play runs its whole duration: it ends at delay plus duration,
// in the tween's own time, whichever way it plays.
TEST_F(TweenTest, ADelayedPlayHoldsItsValueThenEndsAtDelayPlusDuration) {
  const struct {
    const char* name;
    bool forward;
    bool ignoreTimeScale;
    double timeScale;
    int framesToEnd;  // of 1/64 s
  } cases[] = {
      {"forward", true, true, 1, 32},
      {"reverse", false, true, 1, 32},
      {"unscaled at time scale 0", true, true, 0, 32},
      {"game time at half speed", true, false, 0.5, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    runtime_.SetTimeScale(c.timeScale);
    GameObject* box = Box();
    auto* tween = AddTween<TweenPosition>(box);
    tween->to = {100, 0, 0};
    tween->delay = 0.25f;
    tween->ignoreTimeScale = c.ignoreTimeScale;
    Listener listener;
    listener.Listen(*tween);
    tween->SetFactor(c.forward ? 0.f : 1.f);
    tween->Play(c.forward);
    const float held = c.forward ? 0.f : 1.f;
    Frames(c.framesToEnd / 2, kExactFrame);
    EXPECT_EQ(tween->factor(), held) << "still in its delay";
    Frames(c.framesToEnd / 4, kExactFrame);
    EXPECT_FLOAT_EQ(tween->factor(), 0.5f);
    Frames(c.framesToEnd / 4 - 1, kExactFrame);
    EXPECT_EQ(listener.finished, 0);
    Frame(kExactFrame);
    EXPECT_EQ(listener.finished, 1);
    EXPECT_EQ(tween->factor(), c.forward ? 1.f : 0.f);
    runtime_.SetTimeScale(1);
    GameObject::Destroy(box);
    Frame();
  }
}

// Only a play that starts the tween waits: turning it round mid-play goes back at once, and a new play after
// the end, or after a reset, waits again.
TEST_F(TweenTest, TheDelayIsWaitedWhenAPlayStartsTheTweenOnly) {
  GameObject* box = Box();
  auto* tween = AddTween<TweenPosition>(box);
  tween->to = {100, 0, 0};
  tween->delay = 0.25f;
  tween->PlayForward();
  Frames(24, kExactFrame);  // the delay and half the play
  ASSERT_FLOAT_EQ(tween->factor(), 0.5f);
  tween->PlayReverse();
  Frames(8, kExactFrame);
  EXPECT_FLOAT_EQ(tween->factor(), 0.f) << "a turn waits no delay";
  EXPECT_FALSE(tween->enabled());

  tween->PlayForward();
  Frames(16, kExactFrame);
  EXPECT_EQ(tween->factor(), 0) << "a new play waits again";
  Frames(8, kExactFrame);
  EXPECT_FLOAT_EQ(tween->factor(), 0.5f);
  tween->ResetToBeginning();
  Frames(8, kExactFrame);
  EXPECT_EQ(tween->factor(), 0) << "a reset play waits again";
}

TEST_F(TweenTest, ADelayedTweenAsksASleepingLoopToWakeAtItsEnd) {
  Tweener* tween = AddMotion<TweenPosition>(Box(), {}, {100, 0, 0});
  tween->delay = 0.5f;
  tween->PlayForward();
  Frame(0);
  EXPECT_NEAR(runtime_.NextDue(), 0.5 + kDuration, 1e-4);
  Frames(1, 0.2);
  EXPECT_NEAR(runtime_.NextDue(), 0.3 + kDuration, 1e-4);
}

TEST_F(TweenTest, GameTimeTweensFollowTheTimeScale) {
  const struct {
    bool ignoreTimeScale;
    double timeScale;
    float factorAfterAnEighthOfASecond;
  } cases[] = {
      {false, 1, 0.5f},  {false, 0.5, 0.25f}, {false, 0, 0},   {false, 2, 1},
      {true, 0.5, 0.5f}, {true, 0, 0.5f},     {true, 3, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ignoreTimeScale " << c.ignoreTimeScale << ", scale " << c.timeScale);
    GameObject* box = Box();
    auto* tween = AddTween<TweenPosition>(box);
    tween->to = {100, 0, 0};
    tween->ignoreTimeScale = c.ignoreTimeScale;
    runtime_.SetTimeScale(c.timeScale);
    tween->PlayForward();
    Frames(8, kExactFrame);
    EXPECT_FLOAT_EQ(tween->factor(), c.factorAfterAnEighthOfASecond);
    EXPECT_FLOAT_EQ(box->transform().localPosition().x, 100 * c.factorAfterAnEighthOfASecond);
    runtime_.SetTimeScale(1);
    GameObject::Destroy(box);
    Frame();
  }
}

TEST_F(TweenTest, ReversingInsideTheFinishedEventPlaysBackOnce) {
  GameObject* box = Box();
  auto* tween = AddTween<TweenPosition>(box);
  tween->to = {0, 200, 0};
  Lifetime lifetime;
  int finished = 0;
  tween->onFinished().Subscribe(lifetime, [&] {
    if (++finished == 1) tween->PlayReverse();
  });
  tween->PlayForward();
  Frames(16, kExactFrame);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(tween->enabled());
  ExpectNear(box->transform().localPosition(), tween->to);
  Frames(16, kExactFrame);
  EXPECT_EQ(finished, 2);
  ExpectNear(box->transform().localPosition(), tween->from);
  Frames(16, kExactFrame);
  EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, TweenOfAnInactiveObjectWaitsAndGoesOnWhenShownAgain) {
  GameObject* box = Box();
  auto* tween = AddTween<TweenPosition>(box);
  tween->to = {400, 0, 0};
  tween->PlayForward();
  Frames(8, kExactFrame);
  box->SetActive(false);
  Frames(30, kExactFrame);
  EXPECT_FLOAT_EQ(tween->factor(), 0.5f);
  box->SetActive(true);
  Frames(8, kExactFrame);
  EXPECT_EQ(tween->factor(), 1);
  EXPECT_FALSE(tween->enabled());
}

TEST_F(TweenTest, AlphaTweenDrivesTheGroupElseThePictureElseTheLabel) {
  const struct {
    const char* name;
    bool group, image, text;
  } cases[] = {
      {"group and image: the group fades", true, true, false},
      {"image and label: the image fades", false, true, true},
      {"label alone", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* box = Box();
    CanvasGroup* group = c.group ? box->AddComponent<CanvasGroup>() : nullptr;
    Image* image = c.image ? box->AddComponent<Image>() : nullptr;
    Text* text = c.text ? box->AddComponent<Text>() : nullptr;
    auto* fade = AddTween<TweenAlpha>(box);
    fade->from = 1;
    fade->to = 0;
    fade->ResetToBeginning();
    fade->PlayForward();

    auto faded = [&]() -> float {
      if (group) return group->alpha;
      if (image) return image->color.a;
      return text->color.a;
    };
    Frames(8, kExactFrame);
    EXPECT_FLOAT_EQ(faded(), 0.5f);
    EXPECT_FLOAT_EQ(fade->value(), 0.5f);
    Frames(8, kExactFrame);
    EXPECT_FLOAT_EQ(faded(), 0);
    // Only one of them fades; the others keep their colour.
    if (group && image) {
      EXPECT_EQ(image->color.a, 1);
    }
    if (image && text) {
      EXPECT_EQ(text->color.a, 1);
    }
    GameObject::Destroy(box);
    Frame();
  }
}

TEST_F(TweenTest, APlayingTweenAsksASleepingLoopToWakeAtItsEnd) {
  struct Case {
    const char* name;
    bool ignoreTimeScale;
    double timeScale;
    double realPerTweenSecond;
  };
  const Case cases[] = {
      {"game time", false, 1, 1},
      {"game time at half speed", false, 0.5, 2},
      {"unscaled time at half speed", true, 0.5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runtime_.SetTimeScale(c.timeScale);
    Tweener* tween = AddMotion<TweenPosition>(Box(), {}, {100, 0, 0});
    tween->ignoreTimeScale = c.ignoreTimeScale;
    tween->ResetToBeginning();
    tween->PlayForward();
    Frame(0);
    EXPECT_NEAR(runtime_.NextDue(), kDuration * c.realPerTweenSecond, 1e-4);
    Frames(1, 0.1 * c.realPerTweenSecond);
    EXPECT_NEAR(runtime_.NextDue(), (kDuration - 0.1) * c.realPerTweenSecond, 1e-4);
    Frames(1, 1);  // past its end
    EXPECT_EQ(tween->factor(), 1);
    Frame();
    EXPECT_EQ(runtime_.NextDue(), std::numeric_limits<double>::infinity()) << "an ended tween asks for nothing";
    tween->gameObject().SetActive(false);
  }
}

}  // namespace
}  // namespace platform
