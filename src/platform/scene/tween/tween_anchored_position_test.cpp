#include "platform/scene/tween/tween_anchored_position.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"

namespace {

using platform::Ease;
using platform::TweenAnchoredPosition;

TEST(TweenAnchoredPositionTest, TheEasedFactorPlacesTheRectangleBetweenItsEnds) {
  struct Case {
    Ease ease;
    float f;
    platform::Vector2 at;
  };
  const Case cases[] = {
      {Ease::Linear, 0.f, {100, -40}},
      {Ease::Linear, 0.5f, {50, -20}},
      {Ease::Linear, 1.f, {0, 0}},
      {Ease::OutBounce, 1.f / 2.75f, {0, 0}},
      {Ease::OutBounce, 1.5f / 2.75f, {25, -10}},
      {Ease::OutBounce, 1.f, {0, 0}},
  };
  auto go = std::make_unique<platform::GameObject>("Move");
  auto* tween = go->AddComponent<TweenAnchoredPosition>();
  tween->from = {100, -40};
  tween->to = {0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    tween->ease = c.ease;
    tween->SetFactor(c.f);
    EXPECT_NEAR(go->transform().anchoredPosition.x, c.at.x, 1e-3f);
    EXPECT_NEAR(go->transform().anchoredPosition.y, c.at.y, 1e-3f);
  }
}

}  // namespace
