#include "platform/scene/tween/easing.h"

#include <gtest/gtest.h>

namespace {

using platform::Ease;
using platform::EaseOutBounce;
using platform::Evaluate;

TEST(EasingTest, OutBounceReachesTheEndThenBouncesBackLowerEachTime) {
  struct Case {
    float t;
    float eased;
  };
  const Case cases[] = {
      {0.f, 0.f},
      {1.f / 2.75f, 1.f},
      {1.5f / 2.75f, 0.75f},
      {2.f / 2.75f, 1.f},
      {2.25f / 2.75f, 0.9375f},
      {2.5f / 2.75f, 1.f},
      {2.625f / 2.75f, 0.984375f},
      {1.f, 1.f},
      {-0.5f, 0.f},
      {1.5f, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(EaseOutBounce(c.t), c.eased, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, c.t), c.eased, 1e-5f);
  }
  for (float t = 0; t <= 1; t += 0.01f) {
    EXPECT_GE(EaseOutBounce(t), 0.f);
    EXPECT_LE(EaseOutBounce(t), 1.f + 1e-5f) << "a bounce never passes the end";
  }
}

TEST(EasingTest, LinearIsTheFactorHeldInsideTheRange) {
  for (float t : {0.f, 0.25f, 0.5f, 1.f}) EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, t), t);
  EXPECT_EQ(Evaluate(Ease::Linear, 2.f), 1.f);
  EXPECT_EQ(Evaluate(Ease::Linear, -1.f), 0.f);
}

}  // namespace
