/*
 * Drives a recycling scroll list through pointer events, direct calls and hand-stepped clock
 * frames, then checks which cells are live and where they sit. The list takes cell objects from a
 * fake source on the same scene object, has them filled with their index, and hands them back when
 * they scroll out. The source counts those calls and stamps each cell, so a test can tell reuse,
 * refilling and fresh creation apart. Time moves only when a test ticks frames, so checks made
 * right after a call see its immediate effect, while springs, flings and timed scrolls need frames
 * first.
 */
#include "platform/scene/scroll/loop_scroll_rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// The viewport holds exactly kView / kRow = 10 plain rows, and many expected indices below follow
// from that: with 100 rows the last possible first visible cell is 100 - 10 = 90.
constexpr float kWidth = 400;
constexpr float kView = 1000;
constexpr float kRow = 100;
constexpr double kFrame = 1.0 / 60;

// What a cell object shows.
class Shown : public Component {
 public:
  // -1 marks a cell that shows nothing. ReturnObject sets it back, so a reused cell that the list
  // forgot to fill fails the index check in ExpectConsistent.
  int index = -1;
  // Copy of Source::generation at the last fill. Raising the source's number before a refresh
  // shows which cells were really filled again.
  int generation = 0;
};

// A cell source that makes plain objects, reuses those given back (last in, first out) and writes
// into each the number it shows.
class Source : public Component, public LoopScrollPrefabSource, public LoopScrollDataSource {
 public:
  // Gives the y size of the cell for an index; the x size is kWidth whatever this returns.
  std::function<float(int)> extent = [](int) { return kRow; };
  // Runs inside ProvideData after the cell is written, which lets a test call back into the list
  // while it is still laying out.
  std::function<void(int)> onProvide;
  bool giveNothing = false;
  int made = 0;
  int provided = 0;
  int returned = 0;
  int headersAsked = 0;
  int headersReturned = 0;
  int generation = 0;
  ObjectRef headerObject;
  // Holds references, not plain pointers, because an object given back here may be destroyed
  // before it is wanted again.
  std::vector<ObjectRef> stack;

  GameObject* GetObject(int index) override {
    if (giveNothing) return nullptr;
    GameObject* go = nullptr;
    // Drops references whose object is gone until a live one turns up. An empty stack leaves go
    // null, and a new cell is made.
    while (!go && !stack.empty()) {
      go = stack.back().get();
      stack.pop_back();
    }
    if (!go) {
      go = GameObject::Create("Cell", &gameObject());
      go->AddComponent<Shown>();
      ++made;
    }
    go->SetActive(true);
    // Set on every handout, not just on creation: a reused object still has the size of the index
    // it showed before.
    go->transform().sizeDelta = {kWidth, extent(index)};
    return go;
  }
  GameObject* GetHeaderObject() override {
    ++headersAsked;
    // Made once and kept, so a repeated request raises headersAsked but hands out the same object.
    if (!headerObject) {
      headerObject = GameObject::Create("Header", &gameObject());
      headerObject->transform().sizeDelta = {kWidth, 250};
    }
    return headerObject.get();
  }
  void ReturnObject(GameObject& cell) override {
    ++returned;
    if (&cell == headerObject.get()) ++headersReturned;
    cell.SetActive(false);
    // Takes the cell out of the list's content, so what remains parented there is what the list
    // holds.
    cell.SetParent(&gameObject());
    cell.GetComponent<Shown>()->index = -1;
    stack.emplace_back(&cell);
  }
  void ProvideData(GameObject& cell, int index) override {
    ++provided;
    Shown* s = cell.GetComponent<Shown>();
    s->index = index;
    s->generation = generation;
    if (onProvide) onProvide(index);
  }
};

// Fixture with one list of kWidth by kView under the scene root, its source on the same object.
// Helpers measure along the list's current axis, so they serve vertical and horizontal tests
// alike.
class LoopScrollRectTest : public ::testing::Test {
 protected:
  // The runtime owns the clock; clock_ is a plain pointer kept to advance it. It must be declared
  // before runtime_, because members are initialised in declaration order and runtime_ is built
  // from it.
  LoopScrollRectTest() : clock_(new ManualClock), runtime_(std::unique_ptr<Clock>(clock_)) {
    GameObject* list = GameObject::Create("List", &runtime_.scene().root());
    list->transform().sizeDelta = {kWidth, kView};
    source_ = list->AddComponent<Source>();
    rect_ = list->AddComponent<LoopScrollRect>();
    // The same component serves as lifetime reference, prefab source and data source.
    rect_->SetSources(source_->Ref(), source_, source_);
    // The viewport's own cells and no margin, unless a test gives one: counts below are of those.
    rect_->additionalSizeToFill = 0;
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the tick, so the tick sees a full frame of elapsed time.
      clock_->Advance(kFrame);
      runtime_.Tick();
    }
  }
  void Show(int total, int start = 0) {
    // The count must be in place before the refill, which limits the start cell by it.
    rect_->totalCount = total;
    rect_->RefillCells(start);
  }
  // One finger movement of the list by distance along its axis (positive: towards later cells).
  void Drag(float distance, int steps = 1, bool frames = false) {
    // Splits the distance evenly over the steps: Drag(3000, 10) sends ten deltas of 300. The sign
    // flips for a horizontal list, where later cells come in as the finger moves left. Without
    // frames the whole gesture takes no clock time.
    PointerEventData e;
    rect_->OnBeginDrag(e);
    for (int i = 0; i < steps; ++i) {
      e.delta = rect_->axis == LoopScrollRect::Axis::Vertical ? Vector2{0, distance / static_cast<float>(steps)}
                                                              : Vector2{-distance / static_cast<float>(steps), 0};
      rect_->OnDrag(e);
      if (frames) Frame();
    }
    rect_->OnEndDrag(e);
  }
  void Settle(double seconds = 3) { Frame(static_cast<int>(seconds / kFrame)); }

  float Start(int index) const {
    GameObject* go = rect_->CellAt(index);
    // NAN for a cell that is not live makes comparisons with it false, so a check on a missing
    // cell fails instead of passing by chance.
    if (!go) return NAN;
    const RectTransform& rt = go->transform();
    // Cells of a vertical list lie at negative y below the content's top, so the sign is turned to
    // give a start that grows with the index.
    return rect_->axis == LoopScrollRect::Axis::Vertical ? -rt.anchoredPosition.y : rt.anchoredPosition.x;
  }
  // As the list measures it: never less than its least extent.
  float Extent(int index) const {
    // The index must be live; unlike Start, this reads the object without testing it for null.
    GameObject* go = rect_->CellAt(index);
    const float e =
        rect_->axis == LoopScrollRect::Axis::Vertical ? go->transform().sizeDelta.y : go->transform().sizeDelta.x;
    // The finite test has to come first: std::max with NAN as its first argument returns NAN,
    // which would spoil the sums built on it.
    return std::isfinite(e) ? std::max(e, LoopScrollRect::kMinCellExtent) : LoopScrollRect::kMinCellExtent;
  }

  // Every live cell shows its own number, sits in the content right after the one before, and the
  // cells cover the viewport wherever the list has cells for it.
  void ExpectConsistent() {
    // A half-open range. It begins at -1 when a header is shown, so the loop below walks the
    // header as well.
    const int first = rect_->itemTypeStart(), end = rect_->itemTypeEnd();
    ASSERT_EQ(rect_->LiveCellCount(), end - first);
    // NAN means there is no predecessor yet, so the first cell's own position is taken as given
    // and the following ones are checked against it.
    float expectStart = NAN;
    for (int i = first; i < end; ++i) {
      SCOPED_TRACE("cell " + std::to_string(i));
      GameObject* go = rect_->CellAt(i);
      ASSERT_NE(go, nullptr);
      EXPECT_TRUE(go->activeInHierarchy());
      EXPECT_EQ(go->parent(), rect_->content());
      // The header at -1 has no Shown component to read.
      if (i >= 0) {
        EXPECT_EQ(go->GetComponent<Shown>()->index, i);
      }
      if (!std::isnan(expectStart)) {
        EXPECT_FLOAT_EQ(Start(i), expectStart);
      }
      expectStart = Start(i) + Extent(i) + rect_->spacing;
    }
    if (end == first) return;
    const float pos = rect_->contentPosition();
    // Space above the first cell is allowed when nothing comes before it, for instance while the
    // list is pulled past its top.
    if (first > 0) {
      EXPECT_LE(Start(first), pos + 0.01f);
    }
    if (end < rect_->totalCount) {
      // Spacing counts as covered: the viewport's edge may fall in the gap after the last live
      // cell.
      EXPECT_GE(Start(end - 1) + Extent(end - 1) + rect_->spacing, pos + kView - 0.01f);
    }
  }

  // The cells that overlap the viewport.
  std::vector<int> Visible() const {
    std::vector<int> out;
    const float pos = rect_->contentPosition();
    // Both comparisons are strict, so a cell that merely touches an edge is left out. With the
    // position at 2000, cell 19 ends at 2000 and cell 30 starts at 3000; neither counts, which
    // leaves 20 to 29.
    for (int i = rect_->itemTypeStart(); i < rect_->itemTypeEnd(); ++i)
      if (Start(i) < pos + kView && Start(i) + Extent(i) > pos) out.push_back(i);
    return out;
  }

  // Declared before the runtime, so it captures from before the runtime is built until after it is
  // destroyed.
  Debug::Capture log_;
  ManualClock* clock_;
  Runtime runtime_;
  Source* source_ = nullptr;
  LoopScrollRect* rect_ = nullptr;
};

// --- the cell protocol --------------------------------------------------------------------------

TEST_F(LoopScrollRectTest, AHundredThousandCellsScrollEndToEndOnAFewObjects) {
  rect_->additionalSizeToFill = 200;
  int ends = 0;
  rect_->onEndItem = [&] { ++ends; };
  Show(100000);
  // The viewport and the margin on either side, plus a cell cut at each edge.
  const int bound = static_cast<int>((kView + 2 * 200) / kRow) + 2;
  int most = 0;
  PointerEventData e;
  rect_->OnBeginDrag(e);
  // One step is longer than the viewport and both margins together (1400), so the cells wanted
  // after it share none with those before.
  e.delta = {0, 2345};  // not a whole number of cells
  // The order of the two tests matters: Start(99999) is a number only once the last cell is live,
  // which the first test establishes.
  while (rect_->itemTypeEnd() < 100000 || rect_->contentPosition() < Start(99999) + kRow - kView) {
    rect_->OnDrag(e);
    most = std::max(most, rect_->LiveCellCount());
    ASSERT_LE(rect_->LiveCellCount(), bound);
    if (rect_->itemTypeStart() % 997 == 0) ExpectConsistent();
  }
  rect_->OnEndDrag(e);
  Settle();
  ExpectConsistent();
  EXPECT_EQ(Visible().back(), 99999);
  EXPECT_FLOAT_EQ(Start(99999) + kRow, rect_->contentPosition() + kView) << "the last cell rests at the bottom";
  EXPECT_EQ(ends, 1);
  EXPECT_LE(source_->made, bound);
  EXPECT_GE(most, static_cast<int>(kView / kRow));

  // At speed 0 the list jumps within the call; the checks follow without a frame.
  rect_->ScrollToCell(0, 0);
  ExpectConsistent();
  EXPECT_EQ(Visible().front(), 0);
  EXPECT_FLOAT_EQ(rect_->contentPosition(), 0);
  EXPECT_LE(source_->made, bound) << "scrolling made new objects although given-back ones waited";
}

// Builds its own runtime for each case instead of using the fixture, which sets the margin to 0
// and would hide the default.
TEST(LoopScrollRectFillTest, AListGivenNoMarginFillsOneRowBeyondEachEnd) {
  struct Case {
    float row;
    // Optional because 0 is a margin in its own right; nullopt leaves the choice to the list.
    std::optional<float> fill;
    int cells;  // made and live with cell 20 at the leading edge of a 1000 px viewport
  };
  const Case cases[] = {
      {100, std::nullopt, 12},  // ten shown, one each side
      {120, std::nullopt, 11},  // nine shown (the last cut), one each side
      {250, std::nullopt, 6},   // four shown, one each side
      {50, std::nullopt, 22},   // twenty shown, one each side
      {100, 0.0f, 10},          // a margin given is kept, none included
      {100, 150.0f, 14},        // one and a half rows each side, the half a whole cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + ", fill " + (c.fill ? std::to_string(*c.fill) : "none"));
    Runtime runtime(std::make_unique<ManualClock>());
    GameObject* list = GameObject::Create("List", &runtime.scene().root());
    list->transform().sizeDelta = {kWidth, kView};
    Source* source = list->AddComponent<Source>();
    source->extent = [&c](int) { return c.row; };
    LoopScrollRect* rect = list->AddComponent<LoopScrollRect>();
    rect->SetSources(source->Ref(), source, source);
    rect->additionalSizeToFill = c.fill;
    rect->totalCount = 50;
    // Starting at cell 20 of 50 leaves rows on both sides, so neither margin is cut short by an
    // end of the list.
    rect->RefillCells(20);
    EXPECT_EQ(rect->LiveCellCount(), c.cells);
    EXPECT_EQ(source->made, c.cells) << "cells were made beyond the margin and given back";
  }
}

TEST_F(LoopScrollRectTest, CellsExistForTheViewportAndItsMarginOnly) {
  rect_->additionalSizeToFill = 150;
  Show(50, 20);
  ExpectConsistent();
  // Cell 20 at the leading edge; 1.5 cells of margin before and after the ten visible ones.
  EXPECT_FLOAT_EQ(Start(20), rect_->contentPosition());
  // The 150 units before cell 20 take in cell 19 and half of 18. After cell 29 they take in 30 and
  // half of 31, so the end is 32.
  EXPECT_EQ(rect_->itemTypeStart(), 18);
  EXPECT_EQ(rect_->itemTypeEnd(), 32);
  EXPECT_EQ(Visible(), (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
  const int returnedBefore = source_->returned;
  Drag(300);
  ExpectConsistent();
  EXPECT_EQ(rect_->itemTypeStart(), 21);
  EXPECT_EQ(rect_->itemTypeEnd(), 35);
  // Moving by three whole rows gives back exactly 18, 19 and 20.
  EXPECT_EQ(source_->returned - returnedBefore, 3);
  for (int i = 0; i < 50; ++i) {
    if (i < rect_->itemTypeStart() || i >= rect_->itemTypeEnd()) {
      EXPECT_EQ(rect_->CellAt(i), nullptr);
    }
  }
}

TEST_F(LoopScrollRectTest, RefillPutsTheStartCellAtTheLeadingEdgeWithinTheEnds) {
  struct Case {
    int start;
    int firstVisible;
  };
  // Starts above 90 would leave empty space below row 99, so they end up at 90; negative ones end
  // up at 0.
  const Case cases[] = {{0, 0}, {-3, 0}, {50, 50}, {95, 90}, {99, 90}, {500, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE("start " + std::to_string(c.start));
    Show(100, c.start);
    ExpectConsistent();
    ASSERT_FALSE(Visible().empty());
    EXPECT_EQ(Visible().front(), c.firstVisible);
    EXPECT_FLOAT_EQ(Start(c.firstVisible), rect_->contentPosition());
  }
}

TEST_F(LoopScrollRectTest, AShortListShowsEveryCellFromTheTop) {
  Show(4, 2);
  ExpectConsistent();
  EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FLOAT_EQ(rect_->contentPosition(), 0);
  Drag(300);
  Settle();
  EXPECT_FLOAT_EQ(rect_->contentPosition(), 0) << "a list shorter than its viewport comes back to the top";
}

TEST_F(LoopScrollRectTest, RefreshFillsEveryLiveCellAgainWhereItIs) {
  Show(100, 40);
  const float pos = rect_->contentPosition();
  // Kept to show that a refresh refills the same objects in place and does not trade them for
  // others.
  std::vector<GameObject*> before;
  for (int i = rect_->itemTypeStart(); i < rect_->itemTypeEnd(); ++i) before.push_back(rect_->CellAt(i));
  source_->generation = 2;
  rect_->RefreshCells();
  ExpectConsistent();
  EXPECT_FLOAT_EQ(rect_->contentPosition(), pos);
  for (size_t k = 0; k < before.size(); ++k) {
    EXPECT_EQ(rect_->CellAt(rect_->itemTypeStart() + static_cast<int>(k)), before[k]);
    EXPECT_EQ(before[k]->GetComponent<Shown>()->generation, 2);
  }
}

TEST_F(LoopScrollRectTest, RefreshAfterTheCountShrankShowsWhatIsLeft) {
  struct Case {
    int start, newTotal;
    std::vector<int> visible;
  };
  const std::vector<Case> cases = {
      {40, 45, {35, 36, 37, 38, 39, 40, 41, 42, 43, 44}},  // the end moves up under the viewport
      {60, 5, {0, 1, 2, 3, 4}},                            // every shown cell is gone
      {60, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("total " + std::to_string(c.newTotal));
    Show(100, c.start);
    rect_->totalCount = c.newTotal;
    rect_->RefreshCells();
    ExpectConsistent();
    EXPECT_EQ(Visible(), c.visible);
  }
}

TEST_F(LoopScrollRectTest, ClearGivesEveryCellBackAndShowsNone) {
  Show(100, 10);
  // Read before the clear, which brings the live count to 0.
  const int live = rect_->LiveCellCount();
  const int returned = source_->returned;
  rect_->ClearCells();
  EXPECT_EQ(rect_->LiveCellCount(), 0);
  EXPECT_EQ(source_->returned - returned, live);
  EXPECT_EQ(rect_->totalCount, 0);
  // Frames after the clear must not bring cells back.
  Frame(3);
  EXPECT_EQ(rect_->LiveCellCount(), 0);
  EXPECT_EQ(rect_->content()->transform().anchoredPosition.y, 0);
}

// --- reaching the last cell -----------------------------------------------------------------------

TEST_F(LoopScrollRectTest, ReachingTheLastCellIsReportedOncePerArrival) {
  int ends = 0;
  rect_->onEndItem = [&] { ++ends; };
  Show(30);
  EXPECT_EQ(ends, 0);
  rect_->ScrollToCell(29, 0);
  EXPECT_EQ(ends, 1);
  // The last cell spans 2900 to 3000 and the viewport now ends at 2950, so it never leaves and no
  // new arrival is due.
  Drag(-50);  // back a little: the last cell stays
  Drag(50);
  Settle();
  EXPECT_EQ(ends, 1);
  rect_->ScrollToCell(0, 0);
  rect_->ScrollToCell(29, 0);
  EXPECT_EQ(ends, 2) << "came back after it had left";

  // A page of rows appended: the old last cell is no longer the last one.
  rect_->totalCount = 60;
  rect_->RefreshCells();
  EXPECT_EQ(ends, 2);
  // Moves from 2000 to 5000, the furthest position for 60 rows (6000 - 1000), so the new last cell
  // comes in.
  Drag(3000, 10);
  Settle();
  EXPECT_EQ(ends, 3);
}

TEST_F(LoopScrollRectTest, AListThatFitsReportsItsEndOnFillOnly) {
  int ends = 0;
  rect_->onEndItem = [&] { ++ends; };
  Show(3);
  EXPECT_EQ(ends, 1);
  rect_->RefreshCells();
  Frame(5);
  EXPECT_EQ(ends, 1);
  Show(3);
  EXPECT_EQ(ends, 2);
}

TEST_F(LoopScrollRectTest, PagingFromTheEndReportAppendsRowsSafely) {
  // The page answers the report by appending rows and refreshing, from inside the report.
  int pages = 0;
  rect_->onEndItem = [&] {
    ++pages;
    rect_->totalCount += 3;
    rect_->RefreshCells();
  };
  Show(3);
  ExpectConsistent();
  // Rows 0-2, 3-5 and 6-8 each end inside the viewport; row 11 of the fourth page starts below it.
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(rect_->totalCount, 12);
  EXPECT_EQ(Visible().size(), 10u);
  // Twelve rows are 1200 long, so the list moves by 200 at most; that is enough to bring in row 11
  // and cause the fourth report.
  rect_->ScrollToCell(11, 0);
  EXPECT_EQ(pages, 4);
}

TEST_F(LoopScrollRectTest, CallsIntoTheListFromARowUpdateWaitForTheLayoutToEnd) {
  Show(100);
  bool asked = false;
  int provided = 0;
  // Installed after Show, so the first ten fills are not counted.
  source_->onProvide = [&](int index) {
    ++provided;
    // Without the flag the refresh would fill cell 15 again and ask for another refresh each time.
    if (index == 15 && !asked) {
      asked = true;
      rect_->RefreshCells();
    }
  };
  Drag(600);
  ExpectConsistent();
  EXPECT_TRUE(asked);
  // Cells 10-15 came in, then the refresh filled all ten live ones again.
  EXPECT_EQ(provided, 6 + 10);
  EXPECT_EQ(rect_->CellAt(15)->GetComponent<Shown>()->index, 15);
}

// --- moving ---------------------------------------------------------------------------------------

TEST_F(LoopScrollRectTest, ScrollToCellMovesAtItsSpeedToTheLeadingEdge) {
  Show(100);
  rect_->ScrollToCell(20, 1000);  // 2000 units away
  // About 60 frames cover some 1000 of the 2000 units. The front cell may be 9 or 10, since the
  // position can fall just short of row 10.
  Frame(static_cast<int>(1.0 / kFrame));
  EXPECT_TRUE(rect_->scrolling());
  EXPECT_GE(Visible().front(), 9);
  EXPECT_LE(Visible().front(), 10);
  Frame(static_cast<int>(1.1 / kFrame));
  EXPECT_FALSE(rect_->scrolling());
  ExpectConsistent();
  EXPECT_FLOAT_EQ(Start(20), rect_->contentPosition());
}

TEST_F(LoopScrollRectTest, ScrollToCellPastEitherEndStopsAtThatEnd) {
  struct Case {
    int index;
    int firstVisible;
  };
  const Case cases[] = {{1000, 90}, {99, 90}, {-5, 0}, {0, 0}, {37, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE("cell " + std::to_string(c.index));
    Show(100, 50);
    // One frame at this speed covers about 16,600 units, more than the whole list of 10,000, so
    // two frames are plenty.
    rect_->ScrollToCell(c.index, 999999);
    Frame(2);
    EXPECT_FALSE(rect_->scrolling());
    ExpectConsistent();
    EXPECT_EQ(Visible().front(), c.firstVisible);
  }
}

TEST_F(LoopScrollRectTest, APullPastTheTopResistsIsReportedOnReleaseAndSpringsBack) {
  Show(100);
  int releases = 0;
  float atRelease = 0;
  rect_->onEndDrag = [&] {
    ++releases;
    // Read inside the callback: the pull must still be there at release, before any spring back.
    atRelease = rect_->contentPosition();
  };
  PointerEventData e;
  rect_->OnBeginDrag(e);
  e.delta = {0, -60};
  rect_->OnDrag(e);
  const float first = -rect_->contentPosition();
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 60) << "the pull past the top is resisted";
  rect_->OnDrag(e);
  // The position is negative past the top, so this is what the second pull added. For scale,
  // OvershootFor in a view of 1000 turns a pull of 60 into about 31.9 and one of 120 into about
  // 61.9, an addition of only 30.
  const float second = -rect_->contentPosition() - first;
  EXPECT_GT(second, 0);
  EXPECT_LT(second, first) << "and more so the further it goes";
  rect_->OnEndDrag(e);
  EXPECT_EQ(releases, 1);
  EXPECT_FLOAT_EQ(atRelease, -(first + second));
  // However far the finger goes, the top cell stays in the viewport.
  Drag(-50000, 50);
  EXPECT_GT(rect_->contentPosition(), -kView);
  EXPECT_TRUE(rect_->CellAt(0) != nullptr);
  Frame(static_cast<int>(0.5 / kFrame));
  EXPECT_FLOAT_EQ(rect_->contentPosition(), 0);
  EXPECT_FLOAT_EQ(rect_->content()->transform().anchoredPosition.y, 0);
  ExpectConsistent();
}

TEST_F(LoopScrollRectTest, APullPastTheLastCellKeepsItAndComesBack) {
  Show(100, 99);
  Drag(50000, 50);
  EXPECT_NE(rect_->CellAt(99), nullptr);
  Settle(1);
  ExpectConsistent();
  EXPECT_FLOAT_EQ(Start(99) + kRow, rect_->contentPosition() + kView);
}

TEST_F(LoopScrollRectTest, AFlingCoastsSlowsAndStops) {
  Show(100000);
  PointerEventData e;
  rect_->OnBeginDrag(e);
  e.delta = {0, 40};
  for (int i = 0; i < 6; ++i) {
    rect_->OnDrag(e);
    // Time has to pass between the drag events for them to amount to a speed: 40 units a frame is
    // 2400 a second.
    Frame();
  }
  rect_->OnEndDrag(e);
  const int atRelease = rect_->itemTypeStart();
  Frame(10);
  EXPECT_GT(rect_->velocity(), 0);
  Settle(6);
  EXPECT_EQ(rect_->velocity(), 0);
  const float rest = rect_->contentPosition();
  Frame(30);
  // Exact equality on purpose: a list at rest must not creep.
  EXPECT_EQ(rect_->contentPosition(), rest);
  EXPECT_GT(rect_->itemTypeStart(), atRelease) << "the fling carried the list on";
  ExpectConsistent();

  rect_->inertia = false;
  Drag(400, 4, true);
  const float stopped = rect_->contentPosition();
  Frame(10);
  EXPECT_EQ(rect_->contentPosition(), stopped);
}

TEST_F(LoopScrollRectTest, SnappingBringsTheNearestCellToTheLeadingEdge) {
  rect_->snapToCell = true;
  rect_->inertia = false;
  Show(100);
  // Leaves the list 30 past cell 10 and 70 short of cell 11, so 10 is nearer. The later drag of 70
  // from row 10 turns that round and 11 wins. Inertia is off so that no coasting shifts these
  // distances.
  Drag(1030);
  Settle(2);
  EXPECT_FLOAT_EQ(Start(10), rect_->contentPosition());
  EXPECT_EQ(rect_->currentTopSnapIndex, 10);
  Drag(70);
  Settle(2);
  EXPECT_EQ(rect_->currentTopSnapIndex, 11);
}

TEST_F(LoopScrollRectTest, TheWheelScrollsWithinTheEnds) {
  Show(100);
  rect_->scrollSensitivity = 50;
  PointerEventData e;
  // Four notches at a sensitivity of 50 make 200 units, two rows. The 40 notches back ask for
  // 2000, and the list stops at 0 without going past the top.
  e.scrollDelta = {0, -4};  // towards later cells
  rect_->OnScroll(e);
  EXPECT_EQ(Visible().front(), 2);
  EXPECT_FLOAT_EQ(Start(2), rect_->contentPosition());
  e.scrollDelta = {0, 40};
  rect_->OnScroll(e);
  EXPECT_EQ(Visible().front(), 0);
  EXPECT_FLOAT_EQ(rect_->contentPosition(), 0);
  ExpectConsistent();
}

// --- layout ---------------------------------------------------------------------------------------

TEST_F(LoopScrollRectTest, CellsOfDifferentSizesSitEndToEndAfterPaddingAndSpacing) {
  // Extents run from 40 to 250 and repeat every seven cells, so neighbours differ in size.
  source_->extent = [](int i) { return 40.f + static_cast<float>(i % 7) * 35; };
  rect_->padding.top = 30;
  rect_->padding.bottom = 50;
  rect_->spacing = 12;
  Show(5000);
  EXPECT_FLOAT_EQ(Start(0), 30);
  for (int step = 0; step < 60; ++step) {
    // Goes forward first and then back, so the run of live cells has to grow at its end and later
    // at its front. The odd distances make the viewport's edges cut cells at varying points.
    Drag(step < 40 ? 1711 : -977);
    ExpectConsistent();
  }
  rect_->ScrollToCell(4999, 0);
  ExpectConsistent();
  // The bottom padding follows the last cell directly, with no spacing added between them.
  const float end = Start(4999) + Extent(4999) + 50;
  EXPECT_FLOAT_EQ(end, rect_->contentPosition() + kView) << "the bottom padding ends the list";
}

TEST_F(LoopScrollRectTest, AHorizontalListRunsLeftToRight) {
  rect_->axis = LoopScrollRect::Axis::Horizontal;
  rect_->gameObject().transform().sizeDelta = {kView, 300};
  source_->extent = [](int) { return kRow; };
  Show(100);
  // Source cells are sized on their y; a horizontal list measures x.
  for (int i = rect_->itemTypeStart(); i < rect_->itemTypeEnd(); ++i)
    rect_->CellAt(i)->transform().sizeDelta = {kRow, 300};
  rect_->RefreshCells();
  Drag(450);
  // Content moves left as the position grows, hence the minus sign.
  EXPECT_FLOAT_EQ(rect_->content()->transform().anchoredPosition.x, -rect_->contentPosition());
  ASSERT_NE(rect_->CellAt(4), nullptr);
  EXPECT_EQ(Visible().front(), 4);
  EXPECT_FLOAT_EQ(rect_->CellAt(5)->transform().anchoredPosition.x - rect_->CellAt(4)->transform().anchoredPosition.x,
                  rect_->CellAt(4)->transform().sizeDelta.x);
}

// Records the drag events an outer area gets.
class OuterDrags : public Component, public DragHandler {
 public:
  std::vector<std::string> events;
  void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(const PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

TEST_F(LoopScrollRectTest, ADragAcrossAStripGoesToTheOuterAreaAndOneAlongItStays) {
  struct Case {
    const char* name;
    Vector2 step;
    bool outerAlive;
    std::vector<std::string> outerGets;
    bool listMoves;
    int listDragEnds;
  };
  // The strip is horizontal, so a vertical step runs across it. In the last case the list keeps
  // the drag and reports its end, yet does not move, because the step has no part along its axis.
  const Case cases[] = {
      {"across", {0, -40}, true, {"begin", "drag", "drag", "end"}, false, 0},
      {"a tie counts as vertical", {-40, -40}, true, {"begin", "drag", "drag", "end"}, false, 0},
      {"along", {-40, 0}, true, {}, true, 1},
      {"across, the outer area gone: the list keeps it", {0, -40}, false, {}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rect_->axis = LoopScrollRect::Axis::Horizontal;
    rect_->gameObject().transform().sizeDelta = {kView, 300};
    Show(100);
    GameObject* page = GameObject::Create("Page", &runtime_.scene().root());
    auto* outer = page->AddComponent<OuterDrags>();
    rect_->SetOuterDragTarget(page);
    if (!c.outerAlive) {
      GameObject::Destroy(page);
      // Lets the destruction take effect before the drag begins; outer must not be read after
      // this.
      Frame();
    }
    int ends = 0;
    rect_->onEndDrag = [&ends] { ++ends; };
    PointerEventData e;
    // Set before OnBeginDrag, since the direction decides there who gets the gesture: the outer
    // area's events start with "begin".
    e.delta = c.step;
    rect_->OnBeginDrag(e);
    rect_->OnDrag(e);
    rect_->OnDrag(e);
    rect_->OnEndDrag(e);
    if (c.outerAlive) {
      EXPECT_EQ(outer->events, c.outerGets);
    }
    // Show put the list back at 0 for this case, so any other position means these drags moved it.
    EXPECT_EQ(rect_->contentPosition() != 0, c.listMoves);
    EXPECT_EQ(ends, c.listDragEnds) << "only the list's own drags are its drag ends";
    if (c.outerAlive) GameObject::Destroy(page);
    rect_->SetOuterDragTarget(nullptr);
    Frame();
  }
}

TEST_F(LoopScrollRectTest, TheHeaderStandsBeforeCellZeroAndHidesWhenScrolledAway) {
  rect_->hasHeader = true;
  Show(100);
  ExpectConsistent();
  GameObject* header = rect_->header();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(rect_->itemTypeStart(), -1);
  EXPECT_TRUE(header->activeInHierarchy());
  EXPECT_FLOAT_EQ(Start(-1), 0);
  // The header is 250 tall and takes the place before cell 0, pushing it down by that much.
  EXPECT_FLOAT_EQ(Start(0), 250);
  EXPECT_EQ(source_->headersAsked, 1);
  Drag(2000);
  EXPECT_FALSE(header->activeSelf());
  EXPECT_GE(rect_->itemTypeStart(), 0);
  rect_->ScrollToCell(0, 0);  // the top of the list, header included
  EXPECT_TRUE(header->activeInHierarchy());
  EXPECT_FLOAT_EQ(rect_->contentPosition(), 0);
  EXPECT_EQ(source_->headersAsked, 1) << "the header is asked for when the list is filled, not as it scrolls";
  EXPECT_EQ(source_->headersReturned, 0) << "the header is not a cell of the source";
}

TEST_F(LoopScrollRectTest, AGrowingViewportGetsMoreCells) {
  Show(100);
  EXPECT_EQ(Visible().size(), 10u);
  rect_->gameObject().transform().sizeDelta = {kWidth, 1500};
  // The list is not told of the new size; a frame is enough for it to notice and fill up to 1500 /
  // 100 = 15 cells.
  Frame();
  EXPECT_EQ(rect_->itemTypeEnd(), 15);
}

// --- sources that misbehave -----------------------------------------------------------------------

TEST_F(LoopScrollRectTest, ASourceWithoutCellsIsLoggedOnceAndNothingShows) {
  source_->giveNothing = true;
  Show(100);
  Frame(10);
  EXPECT_EQ(rect_->LiveCellCount(), 0);
  int errors = 0;
  // The refill and ten frames give the list several chances to ask in vain, but the error may
  // appear just once.
  for (const auto& line : log_.Lines())
    if (line.level == Debug::Level::Error && line.text.find("no object") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1);
  source_->giveNothing = false;
  Show(100);
  EXPECT_EQ(Visible().size(), 10u);
}

TEST_F(LoopScrollRectTest, CellsWithoutSizeStillFillABoundedRun) {
  // Cells of no size would never fill the viewport, and the list would make all 100,000. Counting
  // each as kMinCellExtent long bounds the run.
  source_->extent = [](int) { return 0.f; };
  Show(100000);
  EXPECT_LE(rect_->LiveCellCount(), static_cast<int>(kView / LoopScrollRect::kMinCellExtent) + 2);
  source_->extent = [](int) { return NAN; };
  Show(100000);
  EXPECT_LE(rect_->LiveCellCount(), static_cast<int>(kView / LoopScrollRect::kMinCellExtent) + 2);
  // A NAN that reached the content position would fail the coverage check in ExpectConsistent,
  // because comparisons with NAN are false.
  Drag(NAN);
  ExpectConsistent();
}

TEST_F(LoopScrollRectTest, ACellDestroyedByItsPageIsReplaced) {
  Show(100, 30);
  // Destroyed without telling the list, which has to find the gap itself and fill it without
  // moving the rows around it.
  GameObject::Destroy(rect_->CellAt(33));
  Frame(2);
  ExpectConsistent();
  EXPECT_EQ(Visible().front(), 30);
}

TEST_F(LoopScrollRectTest, ASourceThatIsGoneIsNoLongerCalled) {
  // The source sits on an object of its own, so it can be destroyed while the list lives on.
  GameObject* other = GameObject::Create("Other", &runtime_.scene().root());
  Source* gone = other->AddComponent<Source>();
  rect_->SetSources(gone->Ref(), gone, gone);
  Show(100);
  // Shows that the list did use this source, so the zero at the end comes from its loss and not
  // from a list that never filled.
  ASSERT_GT(gone->made, 0);
  GameObject::Destroy(other);
  Frame();
  Drag(5000);
  Show(100, 10);
  Frame(3);
  EXPECT_EQ(rect_->LiveCellCount(), 0);
}

}  // namespace
}  // namespace platform
