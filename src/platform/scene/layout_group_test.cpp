/*
 * Checks where vertical and horizontal groups put their children, how they size them and what room
 * they ask for. The fixture builds a runtime and a group under its scene root, and In turns world
 * rectangles into insets from the group's top-left corner, so expectations read as sums of
 * padding, sizes and spacing. A group made inactive is laid out by SetActive(true); one made
 * active has no children yet when it is enabled, so its test calls SetLayout after adding them.
 */
#include "platform/scene/layout_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Where a child sits in its group: insets from the group's left and top edges, and its size.
struct Placed {
  float left, top, width, height;
  friend bool operator==(const Placed&, const Placed&) = default;
};

// GoogleTest finds this by the argument's type and prints with it when an EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& os, const Placed& p) {
  return os << "(" << p.left << ", " << p.top << " " << p.width << "x" << p.height << ")";
}

// A 300 × 500 group in the middle of the scene.
class LayoutGroupTest : public ::testing::Test {
 protected:
  // The runtime owns the clock and clock_ only points at it; clock_ is declared before runtime_ so
  // that it is set before the runtime is built from it.
  LayoutGroupTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {}

  template <class G>
  G* MakeGroup(bool active = true) {
    // A later call moves node_ to the new group, so Child and In then work on that one, while
    // earlier groups stay in the scene.
    node_ = GameObject::Create("Group", &runtime_.scene().root());
    node_->SetActive(active);
    node_->transform().anchoredPosition = {700, 900};
    node_->transform().sizeDelta = {300, 500};
    return node_->AddComponent<G>();
  }
  GameObject* Child(const std::string& name, Vector2 size) {
    GameObject* go = GameObject::Create(name, node_);
    go->transform().sizeDelta = size;
    return go;
  }
  Placed In(const GameObject* child) const {
    const Rect g = node_->transform().worldRect();
    const Rect c = child->transform().worldRect();
    // With y up, a top edge is y + height, and the top inset is the group's top less the child's.
    return {c.x - g.x, (g.y + g.height) - (c.y + c.height), c.width, c.height};
  }

  ManualClock* clock_;
  Runtime runtime_;
  GameObject* node_ = nullptr;
};

TEST_F(LayoutGroupTest, AVerticalGroupStacksActiveChildrenInsideItsPaddingWithSpacing) {
  auto* group = MakeGroup<VerticalLayoutGroup>(false);
  group->padding = {10, 20, 30, 40};
  group->spacing = 5;
  GameObject* a = Child("A", {100, 50});
  GameObject* hidden = Child("Hidden", {100, 70});
  hidden->SetActive(false);
  GameObject* floating = Child("Floating", {80, 80});
  floating->AddComponent<LayoutElement>()->ignoreLayout = true;
  floating->transform().anchoredPosition = {-33, 44};
  GameObject* b = Child("B", {120, 60});
  // Pivots do not move a child off its place.
  b->transform().pivot = {0, 0};
  node_->SetActive(true);

  EXPECT_EQ(In(a), (Placed{10, 30, 100, 50}));
  // 85 is 30 of padding, 50 for A and 5 of spacing: the hidden and floating children add neither
  // size nor gap.
  EXPECT_EQ(In(b), (Placed{10, 85, 120, 60}));
  EXPECT_EQ(floating->transform().anchoredPosition, (Vector2{-33, 44})) << "left where it was";
  EXPECT_EQ(group->PreferredSize(), (Vector2{120 + 30, 50 + 5 + 60 + 70}));
}

TEST_F(LayoutGroupTest, AHorizontalGroupLinesChildrenUpFromTheLeft) {
  auto* group = MakeGroup<HorizontalLayoutGroup>(false);
  group->padding = {10, 20, 30, 40};
  group->spacing = 5;
  GameObject* a = Child("A", {100, 50});
  GameObject* b = Child("B", {120, 60});
  node_->SetActive(true);
  EXPECT_EQ(In(a), (Placed{10, 30, 100, 50}));
  // 115 is 10 of padding, 100 for A and 5 of spacing; both children keep the same top, since the
  // row advances along x only.
  EXPECT_EQ(In(b), (Placed{115, 30, 120, 60}));
  EXPECT_EQ(group->PreferredSize(), (Vector2{100 + 5 + 120 + 30, 60 + 70}));
}

TEST_F(LayoutGroupTest, ChildAlignmentPlacesChildrenInTheSpareRoom) {
  struct Case {
    TextAnchor anchor;
    bool vertical;
    Placed a, b;
  };
  // Children 100 × 50 and 60 × 40 in 300 × 500: the vertical stack takes 90 high, the row 160 wide.
  const Case cases[] = {
      {TextAnchor::UpperLeft, true, {0, 0, 100, 50}, {0, 50, 60, 40}},
      {TextAnchor::MiddleCenter, true, {100, 205, 100, 50}, {120, 255, 60, 40}},
      {TextAnchor::LowerRight, true, {200, 410, 100, 50}, {240, 460, 60, 40}},
      {TextAnchor::UpperRight, false, {140, 0, 100, 50}, {240, 0, 60, 40}},
      {TextAnchor::MiddleLeft, false, {0, 225, 100, 50}, {100, 230, 60, 40}},
      {TextAnchor::LowerCenter, false, {70, 450, 100, 50}, {170, 460, 60, 40}},
  };
  // MiddleCenter traced: the stack leaves 500 - 90 = 410 spare, so A starts at 205 and B at 205 +
  // 50 = 255; across, the spare is 200 for A and 240 for B, giving 100 and 120.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.anchor) << (c.vertical ? " vertical" : " horizontal"));
    LayoutGroup* group = c.vertical ? static_cast<LayoutGroup*>(MakeGroup<VerticalLayoutGroup>())
                                    : static_cast<LayoutGroup*>(MakeGroup<HorizontalLayoutGroup>());
    GameObject* a = Child("A", {100, 50});
    GameObject* b = Child("B", {60, 40});
    group->childAlignment = c.anchor;
    group->SetLayout();
    EXPECT_EQ(In(a), c.a);
    EXPECT_EQ(In(b), c.b);
  }
}

TEST_F(LayoutGroupTest, AGroupThatControlsSizesUsesPreferredSizesAlongAndItsOwnWidthAcross) {
  auto* group = MakeGroup<VerticalLayoutGroup>();
  group->padding = {10, 20, 0, 0};
  group->childControlWidth = true;
  group->childControlHeight = true;
  GameObject* preferred = Child("Preferred", {100, 50});
  auto* e = preferred->AddComponent<LayoutElement>();
  e->preferredHeight = 80;
  GameObject* atLeast = Child("AtLeast", {100, 50});
  auto* m = atLeast->AddComponent<LayoutElement>();
  m->preferredHeight = 30;
  m->minHeight = 45;
  m->minWidth = 400;
  GameObject* plain = Child("Plain", {100, 70});
  group->SetLayout();
  // The inner width is 300 - 10 - 20 = 270. AtLeast gets max(270, 400) across and max(30, 45)
  // along, so Plain starts at 80 + 45 = 125.
  EXPECT_EQ(In(preferred), (Placed{10, 0, 270, 80}));
  EXPECT_EQ(In(atLeast), (Placed{10, 80, 400, 45})) << "never below its minimum";
  EXPECT_EQ(In(plain), (Placed{10, 125, 270, 70})) << "no layout element: its own size";
  // Its preferred size counts the children's preferred widths, not the room it gave them.
  EXPECT_EQ(group->PreferredSize(), (Vector2{400 + 30, 80 + 45 + 70}));

  // A layout element that is switched off asks for nothing.
  e->SetEnabled(false);
  // The height now falls back to the child's own rectangle, which the earlier layout set to 80;
  // the 50 it was created with is gone.
  group->SetLayout();
  EXPECT_EQ(In(preferred).height, 80) << "its own size is what it had";
  preferred->transform().sizeDelta.y = 20;
  group->SetLayout();
  EXPECT_EQ(In(preferred).height, 20);
}

TEST_F(LayoutGroupTest, SwitchingTheGroupOffAndOnLaysItOutAgainAtOnce) {
  auto* group = MakeGroup<VerticalLayoutGroup>();
  GameObject* a = Child("A", {100, 50});
  group->SetLayout();
  EXPECT_EQ(In(a).top, 0);
  group->padding.top = 41;
  EXPECT_EQ(In(a).top, 0) << "a field alone lays nothing out";
  group->SetEnabled(false);
  // Enabling runs OnEnable, which calls SetLayout and so picks up the new padding.
  group->SetEnabled(true);
  EXPECT_EQ(In(a).top, 41);
}

}  // namespace
}  // namespace platform
