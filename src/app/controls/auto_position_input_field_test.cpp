/*
 * Checks how far the container rises for a focused input and that it returns to rest afterwards.
 * Tests set the keyboard height by hand, focus the input and run frames, because lifting and
 * putting back happen in the input's per-frame update. Expected lifts are written out from the
 * same formula the control uses, with and without a scroll area.
 */
#include "app/controls/auto_position_input_field.h"

#include <gtest/gtest.h>

#include "platform/scene/software_keyboard.h"
#include "testing/test_host.h"

namespace {

using platform::GameObject;

// A 1080 × 2400 phone under the host's 1920-unit reference height: k = 0.8.
class AutoPositionInputFieldTest : public ::testing::Test {
 protected:
  // Not zero, so that a return to the remembered position differs from a reset to zero.
  static constexpr float kRestY = -50;
  static constexpr float kInputHeight = 80;

  AutoPositionInputFieldTest() {
    container_ = GameObject::Create("Form", &host_.host().PageRectTransform().gameObject());
    container_->transform().sizeDelta = {1080, 1800};
    container_->transform().anchoredPosition = {0, kRestY};
  }
  // An input hanging from the top of parent, distance units down.
  AutoPositionInputField* AddInput(GameObject* parent, float distance) {
    GameObject* go = GameObject::Create("Input", parent);
    platform::RectTransform& rt = go->transform();
    // Anchor and pivot at the top edge make the anchored y exactly -distance, whose absolute value
    // is the distance the control works with.
    rt.anchorMin = rt.anchorMax = {0.5f, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {900, kInputHeight};
    rt.anchoredPosition = {0, -distance};
    return go->AddComponent<AutoPositionInputField>();
  }
  float ContainerY() const { return container_->transform().anchoredPosition.y; }

  testhost::TestHost host_;
  GameObject* container_ = nullptr;
};

TEST_F(AutoPositionInputFieldTest, TheContainerRisesOnlyWhenTheKeyboardWouldCoverTheInput) {
  struct Case {
    const char* name;
    float distance;
    int keyboardPx;
    float lift;
  };
  // Free space 0.8 × 1800 − 0.8 × (p + 80); the lift is 0.8 K − free + 50.
  const Case cases[] = {
      {"near the top of a tall container", 100, 800, 0},
      {"near the bottom", 1500, 800, 640 - 176 + 50},
      {"near the bottom, keyboard closed", 1500, 0, 0},
      {"exactly at the free space", 1500, 220, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoPositionInputField* input = AddInput(container_, c.distance);
    // The container is at rest here in every pass, since the previous one ended by putting it
    // back; Init remembers this position.
    input->Init(container_, nullptr);
    EXPECT_TRUE(input->shouldHideMobileInput);
    host_.runtime().keyboard().SetShownHeight(c.keyboardPx);
    input->ActivateInputField();
    host_.RunFrames(1);
    EXPECT_NEAR(ContainerY(), kRestY + c.lift, 0.01);
    input->DeactivateInputField();
    // The frame after focus is lost is the one that puts the container back.
    host_.RunFrames(1);
    EXPECT_NEAR(ContainerY(), kRestY, 0.01);
    GameObject::Destroy(&input->gameObject());
    host_.RunFrames(1);
  }
}

TEST_F(AutoPositionInputFieldTest, InAScrollAreaTheDistanceIsThatOfTheInputsContainers) {
  platform::ScrollRect* area = GameObject::Create("Scroll", container_)->AddComponent<platform::ScrollRect>();
  GameObject* content = GameObject::Create("Content", &area->gameObject());
  area->SetContent(content);
  GameObject* group = GameObject::Create("Group", content);
  group->transform().anchoredPosition = {0, -700};
  GameObject* row = GameObject::Create("Row", group);
  // Row and group add up to 800 + 700 = 1500, the distance of the near-bottom case without a
  // scroll area, so the same lift is expected.
  row->transform().anchoredPosition = {0, -800};
  // Its own place in the row does not count.
  AutoPositionInputField* input = AddInput(row, 30);
  input->Init(container_, area);
  host_.runtime().keyboard().SetShownHeight(800);
  EXPECT_EQ(host_.Tap(&input->gameObject()), platform::TapResult::Clicked);
  // Two frames with focus still give a single lift, because each is measured from the resting
  // position.
  host_.RunFrames(2);
  EXPECT_NEAR(ContainerY(), kRestY + 640 - 176 + 50, 0.01);
  // While it has focus the list may scroll past its ends; afterwards it springs back again.
  EXPECT_EQ(area->movementType, platform::ScrollRect::MovementType::Unrestricted);
  input->DeactivateInputField();
  host_.RunFrames(1);
  EXPECT_EQ(area->movementType, platform::ScrollRect::MovementType::Elastic);
}

TEST_F(AutoPositionInputFieldTest, NothingMovesWithoutACanvasScalerOrWithPositionUpdatesOff) {
  AutoPositionInputField* input = AddInput(container_, 1500);
  input->Init(container_, nullptr);
  host_.runtime().keyboard().SetShownHeight(800);
  // Update returns at once, before it looks at the focus.
  input->useUpdatePosition = false;
  input->ActivateInputField();
  host_.RunFrames(1);
  EXPECT_NEAR(ContainerY(), kRestY, 0.01);
  input->useUpdatePosition = true;
  // The input still has focus and updates are on again, so the absent scaler alone keeps the
  // container in place.
  input->scaler = nullptr;
  host_.RunFrames(1);
  EXPECT_NEAR(ContainerY(), kRestY, 0.01);
}

}  // namespace
