/*
 * Drives a horizontal strip inside a vertical page with made-up pointer events and checks which of
 * the two contents moved. The fixture builds both areas under a runtime with a hand-driven clock,
 * so frames pass only when a test calls Frame. Drags and snaps are checked directly after the
 * call, while the height cap and the destruction of an object need a frame first. Later tests swap
 * the outer area for none, a recycling list or a sibling strip.
 */
#include "app/lists/custom_scroll_rect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace {

using platform::GameObject;
using platform::PointerEventData;
using platform::Vector2;

constexpr double kFrame = 1.0 / 60;

// A vertical page (400 × 1000, off the canvas origin) whose content holds a horizontal strip of cards
// (400 × 200). Both move their content freely, so a drag moves it by exactly the finger's movement.
class CustomScrollRectTest : public ::testing::Test {
 protected:
  CustomScrollRectTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    page_ = GameObject::Create("Page", &runtime_.scene().root());
    // The page is switched on at the end of the setup, when both areas have their directions:
    // CustomScrollRect::Awake reads horizontal and looks up the tree for the outer area.
    page_->SetActive(false);
    page_->transform().anchoredPosition = {700, 1500};
    page_->transform().sizeDelta = {400, 1000};
    page_->transform().pivot = {0.5f, 1};
    pageContent_ = GameObject::Create("Content", page_);
    HangFromTop(pageContent_->transform(), 3000);
    pageRect_ = MakeArea(page_, pageContent_, false);

    GameObject* strip = GameObject::Create("Strip", pageContent_);
    strip->transform().sizeDelta = {400, 200};
    stripContent_ = GameObject::Create("Cards", strip);
    platform::RectTransform& rt = stripContent_->transform();
    // The cards' content hangs from the strip's left edge and takes its height, so an anchored x
    // of 0 shows the first card and a negative x moves on to later ones.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {0, 1};
    rt.pivot = {0, 0.5f};
    rt.sizeDelta = {2000, 0};
    stripRect_ = MakeArea(strip, stripContent_, true);
    stripRect_->onBeginDrag = [this] { ++stripBegins_; };
    stripRect_->onEndDrag = [this] { ++stripEnds_; };
    page_->SetActive(true);
  }

  // With pivot and anchors at the top, an anchored y of 0 shows the start of the content and a
  // positive y moves it up by that much, which lets the snap tests read row offsets as plain
  // numbers.
  static void HangFromTop(platform::RectTransform& rt, float height) {
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, height};
  }
  static CustomScrollRect* MakeArea(GameObject* node, GameObject* content, bool horizontal) {
    auto* area = node->AddComponent<CustomScrollRect>();
    area->SetContent(content);
    area->horizontal = horizontal;
    area->vertical = !horizontal;
    area->movementType = platform::ScrollRect::MovementType::Unrestricted;
    // Without inertia no speed is left after a gesture, so frames that follow it do not shift the
    // content.
    area->inertia = false;
    return area;
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(kFrame);
      runtime_.Tick();
    }
  }
  // A gesture on the strip that starts with the movement first and goes on with it once more.
  static void Gesture(CustomScrollRect* area, Vector2 first) {
    // The begin event moves nothing by itself. The single OnDrag does, so a gesture of (0, -30)
    // leaves the content at -30 and not at -60.
    PointerEventData e;
    e.delta = first;
    area->OnBeginDrag(e);
    area->OnDrag(e);
    area->OnEndDrag(e);
  }
  Vector2 PageAt() const { return pageContent_->transform().anchoredPosition; }
  Vector2 StripAt() const { return stripContent_->transform().anchoredPosition; }
  static Vector2 CentreOf(const GameObject* go) { return go->transform().worldRect().center(); }

  // Must stay declared above runtime_: members are initialised in this order, and runtime_ takes
  // ownership of the clock through this pointer.
  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  GameObject* page_ = nullptr;
  GameObject* pageContent_ = nullptr;
  GameObject* stripContent_ = nullptr;
  CustomScrollRect* pageRect_ = nullptr;
  CustomScrollRect* stripRect_ = nullptr;
  int stripBegins_ = 0;
  int stripEnds_ = 0;
};

TEST_F(CustomScrollRectTest, AGestureAcrossTheStripScrollsThePageAndOneAlongItScrollsTheStrip) {
  EXPECT_EQ(stripRect_->Parent(), pageRect_) << "the nearest area above is the outer one";
  EXPECT_EQ(stripRect_->direction(), CustomScrollRect::Direction::Horizontal);
  EXPECT_EQ(pageRect_->direction(), CustomScrollRect::Direction::Vertical);
  struct Case {
    Vector2 first;
    bool page;
  };
  // The sizes are compared without their signs: (-20, 20) is a tie and goes to the page, while
  // (-25, 10) has 25 against 10 and stays with the strip.
  const Case cases[] = {
      {{0, -30}, true},  {{5, -40}, true}, {{20, 20}, true},  // a tie counts as vertical
      {{-20, 20}, true}, {{30, 0}, false}, {{-25, 10}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.first.x << ", " << c.first.y << ")");
    pageContent_->transform().anchoredPosition = {};
    stripContent_->transform().anchoredPosition = {};
    stripBegins_ = stripEnds_ = 0;
    Gesture(stripRect_, c.first);
    if (c.page) {
      // The sideways part is dropped by the page, which scrolls vertically only: (5, -40) ends at
      // (0, -40).
      EXPECT_EQ(PageAt(), (Vector2{0, c.first.y}));
      EXPECT_EQ(StripAt(), (Vector2{}));
      EXPECT_EQ(stripBegins_ + stripEnds_, 0) << "the strip itself neither began nor ended a drag";
    } else {
      EXPECT_EQ(PageAt(), (Vector2{}));
      EXPECT_EQ(StripAt(), (Vector2{c.first.x, 0}));
      EXPECT_EQ(stripBegins_, 1);
      EXPECT_EQ(stripEnds_, 1);
    }
    // Catches an end event that was not sent to the same area as its begin, which would leave one
    // of them dragging.
    EXPECT_FALSE(pageRect_->dragging());
    EXPECT_FALSE(stripRect_->dragging());
  }
}

// A wheel event carries no begin of its own, so OnScroll goes by the direction the last drag left
// behind.
TEST_F(CustomScrollRectTest, TheWheelFollowsTheDirectionOfTheLastGesture) {
  PointerEventData wheel;
  wheel.scrollDelta = {0, -2};
  Gesture(stripRect_, {0, -10});
  stripRect_->OnScroll(wheel);
  // The drag leaves the page at -10, and a vertical wheel step of -2 moves it by +2, to -8. Along
  // x the sign is kept, so the strip below goes from 10 to 8.
  EXPECT_EQ(PageAt().y, -10 + 2) << "handed to the page";
  Gesture(stripRect_, {10, 0});
  wheel.scrollDelta = {-2, 0};
  stripRect_->OnScroll(wheel);
  EXPECT_EQ(StripAt().x, 10 - 2);
}

TEST_F(CustomScrollRectTest, WithoutAnOuterAreaEveryGestureStaysAndTheLastDirectionIsKept) {
  Gesture(stripRect_, {30, 0});
  // The cast picks the overload; a bare nullptr would fit both and not compile.
  stripRect_->SetParentScrollRect(static_cast<CustomScrollRect*>(nullptr));
  Gesture(stripRect_, {0, -30});
  EXPECT_EQ(PageAt(), (Vector2{}));
  EXPECT_EQ(stripBegins_, 2);
  // The second gesture was vertical, but OnBeginDrag works out a direction only when there is an
  // outer area, so the value from the first one remains.
  EXPECT_EQ(stripRect_->beginDragDirection(), CustomScrollRect::Direction::Horizontal);
}

TEST_F(CustomScrollRectTest, ARecyclingListCanBeTheOuterAreaAndItsGoingEndsTheHandOff) {
  GameObject* listNode = GameObject::Create("List", &runtime_.scene().root());
  listNode->transform().sizeDelta = {400, 1000};
  auto* list = listNode->AddComponent<platform::LoopScrollRect>();
  // The strip still holds its reference to the page from Awake. Setting the list flips
  // isLoopParent, and from then on only the list counts.
  stripRect_->SetParentScrollRect(list);
  EXPECT_TRUE(stripRect_->IsLoopParent());

  PointerEventData e;
  e.delta = {3, -30};
  // Begin and end are sent separately here, so that the list's dragging state can be seen in
  // between.
  stripRect_->OnBeginDrag(e);
  EXPECT_TRUE(list->dragging());
  EXPECT_FALSE(stripRect_->dragging());
  stripRect_->OnEndDrag(e);
  EXPECT_FALSE(list->dragging());
  EXPECT_EQ(PageAt(), (Vector2{})) << "the page is not the outer area now";

  GameObject::Destroy(listNode);
  // After this frame the strip's weak reference to the list yields null, so OuterObject finds
  // nothing to hand events to.
  Frame();
  EXPECT_EQ(stripRect_->ParentLoop(), nullptr);
  Gesture(stripRect_, {0, -30});
  EXPECT_EQ(stripBegins_, 1) << "with its outer area gone, the strip keeps the gesture";
}

TEST_F(CustomScrollRectTest, AreasSetAsEachOthersOuterAreaDropTheEventInsteadOfLooping) {
  GameObject* other = GameObject::Create("Other", pageContent_);
  GameObject* otherCards = GameObject::Create("Cards", other);
  CustomScrollRect* otherRect = MakeArea(other, otherCards, true);
  stripRect_->SetParentScrollRect(otherRect);
  otherRect->SetParentScrollRect(stripRect_);
  // If the other strip passes the event back, it meets the first strip's handing_ flag and is
  // dropped there. Neither the page nor the strip's own content may move.
  Gesture(stripRect_, {0, -30});
  EXPECT_EQ(PageAt(), (Vector2{}));
  EXPECT_EQ(StripAt(), (Vector2{}));
  EXPECT_EQ(stripBegins_, 0);
  // Along their direction both still scroll.
  Gesture(stripRect_, {30, 0});
  EXPECT_EQ(StripAt().x, 30);
}

TEST_F(CustomScrollRectTest, RestrictingMinPosYCapsTheContentAfterEveryFrame) {
  pageRect_->isRestriceMinPosY = true;
  pageRect_->minPosY = 0;
  Gesture(pageRect_, {0, 300});
  // The cap is applied in LateUpdate, so the drag may overshoot to 300 until the next frame brings
  // it back.
  EXPECT_EQ(PageAt().y, 300);
  Frame();
  EXPECT_EQ(pageContent_->transform().localPosition().y, 0);
  EXPECT_EQ(PageAt().x, 0);
  Gesture(pageRect_, {0, -200});
  Frame(3);
  EXPECT_EQ(PageAt().y, -200) << "below the cap it moves freely";
}

TEST_F(CustomScrollRectTest, SnapToBringsARowToTheTopAfterLayingOutAndLeavesTheOtherAxis) {
  // The strip would otherwise take part in the column. With it hidden, ten rows of 100 stand from
  // the top and row 5 starts at 5 × 100 = 500.
  stripRect_->gameObject().SetActive(false);
  auto* column = pageContent_->AddComponent<platform::VerticalLayoutGroup>();
  std::vector<GameObject*> rows;
  for (int i = 0; i < 10; ++i) {
    GameObject* row = GameObject::Create("Row" + std::to_string(i), pageContent_);
    row->transform().sizeDelta = {400, 100};
    row->transform().pivot = {0.5f, 1};
    rows.push_back(row);
  }
  // The rows are laid out by the jump itself.
  EXPECT_EQ(column->padding.top, 0);
  pageRect_->SnapTo(rows[5]->transform());
  EXPECT_EQ(PageAt().y, 500);
  // The content's own place across the page stays; its canvas x (700) is no anchored position.
  EXPECT_EQ(PageAt().x, 0);
  // Compares world edges as well, since the page lies away from the canvas origin and a mix-up of
  // world and anchored positions would show here.
  EXPECT_EQ(rows[5]->transform().worldRect().max().y, page_->transform().worldRect().max().y);

  pageRect_->SnapCenterTo(rows[5]->transform());
  // The view leaves 1000 - 100 = 900 around the row. Half of it comes off the 500, so the content
  // ends at 50.
  EXPECT_EQ(PageAt(), (Vector2{0, 500 + (1000 - 100) * -0.5f}));
  EXPECT_EQ(CentreOf(rows[5]).y, CentreOf(page_).y);
}

TEST_F(CustomScrollRectTest, SnapCenterToPutsACardInTheMiddleOfAHorizontalStrip) {
  std::vector<GameObject*> cards;
  for (int i = 0; i < 8; ++i) {
    GameObject* card = GameObject::Create("Card" + std::to_string(i), stripContent_);
    platform::RectTransform& rt = card->transform();
    rt.anchorMin = rt.anchorMax = {0, 0.5f};
    rt.pivot = {0, 0.5f};
    rt.sizeDelta = {100, 180};
    rt.anchoredPosition = {100.f * static_cast<float>(i), 0};
    cards.push_back(card);
  }
  // An odd offset across the strip: a snap that wrote y as well would lose the 7.
  stripContent_->transform().anchoredPosition.y = 7;
  stripRect_->SnapTo(cards[3]->transform());
  // Card 3 has its left edge at 3 × 100 = 300, so the content moves to -300. Centring then gives
  // back half of 400 - 100, ending at -150.
  EXPECT_EQ(StripAt(), (Vector2{-300, 7}));
  stripRect_->SnapCenterTo(cards[3]->transform());
  EXPECT_EQ(StripAt(), (Vector2{-300 + (400 - 100) * 0.5f, 7}));
  EXPECT_EQ(CentreOf(cards[3]).x, CentreOf(stripContent_->parent()).x);
}

}  // namespace
