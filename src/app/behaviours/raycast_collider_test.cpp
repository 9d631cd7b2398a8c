#include "app/behaviours/raycast_collider.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace {

// Takes clicks but catches no touches itself.
class Clickable : public platform::Component, public platform::PointerClickHandler {
 public:
  bool Interactable() const override { return true; }
  void OnPointerClick() override {}
};

TEST(RaycastColliderTest, CatchesTouchesOverItsRectangleLikeAPicture) {
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  auto& root = runtime.scene().root();
  platform::GameObject* button = platform::GameObject::Create("Button", &root);
  button->AddComponent<platform::Button>();
  // An invisible hit area on its own button.
  platform::GameObject* area = platform::GameObject::Create("Area", &root);
  area->transform().sizeDelta = {40, 40};
  area->AddComponent<Clickable>();
  platform::GameObject* hit = platform::GameObject::Create("Hit", area);
  hit->transform().sizeDelta = {300, 300};
  auto* collider = hit->AddComponent<RaycastCollider>();

  // The collider covers the button; a touch on it reaches the collider's button above it.
  EXPECT_EQ(runtime.scene().Tap(button), platform::TapResult::Blocked);
  EXPECT_EQ(runtime.scene().Raycast({140, 0}), hit);
  EXPECT_EQ(runtime.scene().Tap(area), platform::TapResult::Clicked);
  collider->raycastTarget = false;
  EXPECT_EQ(runtime.scene().Tap(button), platform::TapResult::Clicked);
  EXPECT_EQ(runtime.scene().Raycast({140, 0}), nullptr);
}

}  // namespace
