#include "app/lists/page_snap_scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/custom_scroll_rect.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace {

using platform::GameObject;
using platform::PointerEventData;
using platform::Vector2;

constexpr double kFrame = 1.0 / 60;
constexpr float kPageWidth = 400;
constexpr int kEnoughFrames = 600;
// Resting places come from world rectangles, so they are exact to float rounding.
constexpr float kExact = 1e-3f;

// A 400 × 300 area whose content holds four pages of its own size side by side; the first page is centred.
class PageSnapScrollRectTest : public ::testing::Test {
 protected:
  PageSnapScrollRectTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    GameObject* area = GameObject::Create("Pages", &runtime_.scene().root());
    area->transform().anchoredPosition = {300, 500};
    area->transform().sizeDelta = {kPageWidth, 300};
    content_ = GameObject::Create("Content", area);
    platform::RectTransform& rt = content_->transform();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {0, 1};
    rt.pivot = {0, 0.5f};
    rt.sizeDelta = {4 * kPageWidth, 0};
    for (int i = 0; i < 4; ++i) {
      GameObject* page = GameObject::Create("Page" + std::to_string(i), content_);
      page->transform().anchorMin = page->transform().anchorMax = {0, 0.5f};
      page->transform().pivot = {0, 0.5f};
      page->transform().anchoredPosition = {i * kPageWidth, 0};
      page->transform().sizeDelta = {kPageWidth, 300};
    }
    list_ = area->AddComponent<PageSnapScrollRect>();
    list_->SetContent(content_);
    list_->onChangeStarted().Subscribe(lifetime_, [this] { events_.push_back("started"); });
    list_->onChangeEnded().Subscribe(lifetime_, [this](int i) { events_.push_back("ended " + std::to_string(i)); });
  }

  void Frame() {
    clock_->Advance(kFrame);
    runtime_.Tick();
  }
  // Frames until the change of page ends (kEnoughFrames + 1 when it does not).
  int FramesToRest() {
    for (int n = 1; n <= kEnoughFrames; ++n) {
      Frame();
      if (!list_->changing()) return n;
    }
    return kEnoughFrames + 1;
  }
  void Drag(float dx) {
    PointerEventData e;
    e.delta = {dx, 0};
    list_->OnBeginDrag(e);
    list_->OnDrag(e);
    Frame();
    list_->OnEndDrag(e);
  }
  float ContentX() const { return content_->transform().anchoredPosition.x; }

  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  platform::Lifetime lifetime_;
  GameObject* content_ = nullptr;
  PageSnapScrollRect* list_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(PageSnapScrollRectTest, AReleasedDragGlidesToTheNearestPageAndReportsTheChangeOnce) {
  struct Case {
    const char* name;
    float dx;
    int page;
  };
  const Case cases[] = {
      {"less than half a page back", -150, 0}, {"more than half a page", -250, 1},   {"two pages and a bit", -850, 2},
      {"past the first page", 120, 0},         {"far past the last page", -5000, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    content_->transform().anchoredPosition = {};
    events_.clear();
    Drag(c.dx);
    EXPECT_EQ(events_, (std::vector<std::string>{"started"}));
    // It glides: the first frame covers only part of the way.
    Frame();
    EXPECT_NE(ContentX(), -c.page * kPageWidth);
    ASSERT_LE(FramesToRest(), kEnoughFrames);
    EXPECT_NEAR(ContentX(), -c.page * kPageWidth, kExact);
    EXPECT_EQ(list_->currentPage(), c.page);
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "ended " + std::to_string(c.page)}));
    // At rest it stays put and reports nothing more.
    Frame();
    EXPECT_NEAR(ContentX(), -c.page * kPageWidth, kExact);
    EXPECT_EQ(events_.size(), 2u);
  }
}

TEST_F(PageSnapScrollRectTest, SnapToGlidesToAClampedPageFasterAtAHigherSpeed) {
  struct Case {
    int asked;
    int page;
  };
  for (const Case& c : {Case{2, 2}, Case{9, 3}, Case{-2, 0}}) {
    SCOPED_TRACE(c.asked);
    events_.clear();
    list_->SnapTo(c.asked);
    ASSERT_LE(FramesToRest(), kEnoughFrames);
    EXPECT_NEAR(ContentX(), -c.page * kPageWidth, kExact);
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "ended " + std::to_string(c.page)}));
  }
  list_->snapSpeed = 7.5f;
  list_->SnapTo(3);
  const int slow = FramesToRest();
  list_->snapSpeed = 45;
  list_->SnapTo(0);
  const int fast = FramesToRest();
  EXPECT_LT(fast, slow);
}

TEST_F(PageSnapScrollRectTest, ANewTargetOrADragDuringAChangeKeepsItOneChange) {
  list_->SnapTo(3);
  Frame();
  list_->SnapTo(1);
  Frame();
  // A finger takes the content mid-glide; the glide resumes to the nearest page once it lets go.
  PointerEventData e;
  e.delta = {-30, 0};
  list_->OnBeginDrag(e);
  const float held = ContentX();
  Frame();
  Frame();
  EXPECT_NEAR(ContentX(), held, kExact);
  list_->OnEndDrag(e);
  const int nearest = static_cast<int>(std::lround(-ContentX() / kPageWidth));
  ASSERT_LE(FramesToRest(), kEnoughFrames);
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "ended " + std::to_string(nearest)}));
}

TEST_F(PageSnapScrollRectTest, HiddenPagesAreSkippedAndWithoutPagesNothingGlides) {
  content_->child(1)->SetActive(false);
  EXPECT_EQ(list_->pageCount(), 3);
  list_->SnapTo(1);  // the second shown page is the third child
  ASSERT_LE(FramesToRest(), kEnoughFrames);
  EXPECT_NEAR(ContentX(), -2 * kPageWidth, kExact);

  events_.clear();
  for (size_t i = 0; i < 4; ++i) content_->child(i)->SetActive(false);
  list_->SnapTo(0);
  Frame();
  EXPECT_TRUE(events_.empty());
  Drag(-100);
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "ended 1"}));
  EXPECT_FALSE(list_->changing());
}

TEST_F(PageSnapScrollRectTest, ADragOfASwitchedOffListChangesNothing) {
  list_->SetEnabled(false);
  Drag(-250);
  list_->SetEnabled(true);
  Frame();
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(list_->changing());
  EXPECT_NEAR(ContentX(), 0, kExact);
}

// Items handed over as a set become the pages in the order given, each the viewport's size, with the content
// resting on the start item at once; the next item and the start item are glided to from there.
TEST_F(PageSnapScrollRectTest, ItemsHandedOverBecomeThePagesAndTheStripMovesOnAndBackToTheStart) {
  // The old pages are put away as a caller does before handing over a new set.
  for (size_t i = 0; i < content_->childCount(); ++i) content_->child(i)->SetActive(false);
  std::vector<std::unique_ptr<GameObject>> detached;
  std::vector<GameObject*> items;
  for (const char* name : {"C", "A", "B"}) {
    detached.push_back(std::make_unique<GameObject>(name));
    detached.back()->transform().sizeDelta = {10, 10};
    items.push_back(detached.back().release());
  }
  list_->startItem = 1;
  list_->SetItems(items);
  ASSERT_EQ(list_->pageCount(), 3);
  EXPECT_EQ(content_->child(4)->name(), "C");
  EXPECT_EQ(content_->child(6)->name(), "B");
  EXPECT_EQ(content_->child(5)->transform().rect().size().x, kPageWidth);
  EXPECT_NEAR(content_->transform().sizeDelta.x, 3 * kPageWidth, kExact);
  EXPECT_NEAR(ContentX(), -kPageWidth, kExact);
  EXPECT_EQ(list_->ClosestIndex(), 1);
  EXPECT_EQ(list_->currentPage(), 1);
  EXPECT_TRUE(events_.empty());

  struct Step {
    const char* name;
    bool toStart;
    int page;
  };
  const Step steps[] = {{"next", false, 2}, {"next at the last", false, 2}, {"to the start", true, 1}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    events_.clear();
    if (step.toStart)
      list_->GoToStartItem();
    else
      list_->NextItem();
    ASSERT_LE(FramesToRest(), kEnoughFrames);
    EXPECT_NEAR(ContentX(), -step.page * kPageWidth, kExact);
    EXPECT_EQ(list_->ClosestIndex(), step.page);
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "ended " + std::to_string(step.page)}));
  }
}

TEST_F(PageSnapScrollRectTest, TheStripIsUsableOnlyWhileSwitchedOnWithPages) {
  EXPECT_TRUE(list_->usable());
  list_->SetEnabled(false);
  EXPECT_FALSE(list_->usable());
  list_->SetEnabled(true);
  for (size_t i = 0; i < content_->childCount(); ++i) content_->child(i)->SetActive(false);
  EXPECT_FALSE(list_->usable());
  EXPECT_EQ(list_->ClosestIndex(), -1);
}

// A strip inside a vertical list: an upward drag scrolls the list and leaves the strip on its page; a sideways
// one pages the strip and reports its own begin and end.
TEST_F(PageSnapScrollRectTest, AStripInAVerticalListHandsUpwardDragsToTheList) {
  GameObject* outerNode = GameObject::Create("Feed", &runtime_.scene().root());
  outerNode->transform().sizeDelta = {kPageWidth, 1000};
  auto* outer = outerNode->AddComponent<CustomScrollRect>();
  outer->horizontal = false;
  GameObject* feed = GameObject::Create("FeedContent", outerNode);
  feed->transform().sizeDelta = {kPageWidth, 3000};
  outer->SetContent(feed);
  // Moved into the list after it was made, as a module is: found once shown again, or when asked to look.
  GameObject* area = &list_->gameObject();
  area->SetParent(feed);
  EXPECT_EQ(list_->Parent(), nullptr);
  list_->BindToEnclosingList();
  EXPECT_EQ(list_->Parent(), outer);
  area->SetParent(&runtime_.scene().root());
  list_->SetParentScrollRect(static_cast<CustomScrollRect*>(nullptr));
  area->SetActive(false);
  area->SetParent(feed);
  area->SetActive(true);
  ASSERT_EQ(list_->Parent(), outer);
  std::vector<std::string> drags;
  list_->onBeginDrag = [&drags] { drags.push_back("begin"); };
  list_->onEndDrag = [&drags] { drags.push_back("end"); };

  PointerEventData up;
  up.delta = {5, 120};
  list_->OnBeginDrag(up);
  list_->OnDrag(up);
  EXPECT_TRUE(outer->dragging());
  list_->OnEndDrag(up);
  ASSERT_LE(FramesToRest(), kEnoughFrames);
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(drags.empty());
  EXPECT_NEAR(ContentX(), 0, kExact);

  Drag(-250);
  ASSERT_LE(FramesToRest(), kEnoughFrames);
  EXPECT_EQ(list_->currentPage(), 1);
  EXPECT_EQ(drags, (std::vector<std::string>{"begin", "end"}));
}

}  // namespace
