/*
 * Checks how widgets sit on a page's grid by building two real pages in a runtime, placing widgets
 * on them and dragging them with simulated pointer input. Time moves only through a hand-advanced
 * clock, so hold durations are exact. A drag presses a handle, moves and usually lifts; the tests
 * then compare the widget's grid place, its view position, the owner id of the cells and the
 * SaveWidgetPageMessage list gathered by the fixture. A refused or cancelled move has to leave
 * these as they were before the drag.
 */
#include "world/home/widgets/abstract_widget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "content/tables/data_rows.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "world/home/drop_cell.h"
#include "world/home/drop_zone.h"
#include "world/home/i_world_home.h"
#include "world/home/save_widget_page_message.h"
#include "world/home/widget_cell.h"
#include "world/home/widgets/ui_widget_icon1.h"
#include "world/home/widgets/ui_widget_icon2.h"
#include "world/home/widgets/ui_widget_image.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/widgets/ui_widget_vote.h"

namespace {

using platform::Vector2;
using platform::Vector2Int;
using UI::AbstractWidget;
using UI::DropZone;
using UI::UI_Widget_Page;

// Returned by FakeHome and expected back as world_key in a published save message.
constexpr int kWorldKey = 101;

class FakeHome : public IWorldHome {
 public:
  int32_t WorldKey() const override { return kWorldKey; }
  eWorldRole Role() const override { return eWorldRole::Owner; }
  bool HasWidget(int) const override { return false; }
  bool HasAvailablePlace(UI::AbstractWidget*, UI::AbstractWidget*) override { return true; }
};

// Sets just these three fields. Place passes type 1 and action 0 for each widget kind, so here the
// kind comes from the template class and not from the row.
std::shared_ptr<WorldWidgetData> Row(int id, int type, int action) {
  auto row = std::make_shared<WorldWidgetData>();
  row->id = id;
  row->type = type;
  row->action_type = action;
  return row;
}

// Two background pages side by side, as the home's scroller shows them, with widgets placed in edit mode and
// fingers that drag them by their handles.
class WidgetGridTest : public ::testing::Test {
 protected:
  WidgetGridTest() {
    auto clock = std::make_unique<platform::ManualClock>();
    // The raw pointer is taken before the move below hands ownership to the runtime; Frame needs
    // it to advance time.
    clock_ = clock.get();
    runtime_ = std::make_unique<platform::Runtime>(std::move(clock));
    for (int i = 0; i < 2; ++i) {
      platform::GameObject* go = runtime_->scene().root().Adopt(UI_Widget_Page::BuildTemplate());
      // Page 1 starts one page width to the right of page 0, so a finger past page 0's right edge
      // lies over page 1.
      go->transform().anchoredPosition = {static_cast<float>(i) * UI_Widget_Page::kPageSize.x, 0};
      pages_[i] = go->GetComponent<UI_Widget_Page>();
      pages_[i]->Initialize(nullptr, &home_);
      // Gives the pages keys 500 and 501, which the tests look for in prev_page_key and page_key.
      pages_[i]->SetPageKey(500 + i);
    }
    platform::MessageBroker::Default().Receive<SaveWidgetPageMessage>(
        lifetime_, [this](const SaveWidgetPageMessage& m) { messages_.push_back(m); });
    Frame();
  }

  // A widget of the template under page p at (x, y), in edit mode.
  template <class W>
  W* Place(int p, int id, Vector2Int at, int tableId = 1) {
    // The page must be the parent and the id must be set before AddWidget, because that call makes
    // the widget take its cells and the tests recognise the owner by id. AddWidget also accepts a
    // place outside the grid.
    platform::GameObject* go = pages_[p]->gameObject().Adopt(W::BuildTemplate());
    W* w = go->template GetComponent<W>();
    w->SetID(id);
    pages_[p]->AddWidget(w, Row(tableId, 1, 0), at.x, at.y);
    // Edit mode turns on the handles that Drag presses; passing false for the reset leaves the
    // widget where AddWidget put it.
    w->SetEditMode(true, false);
    return w;
  }
  platform::PointerInput& Pointers() { return runtime_->scene().pointers(); }
  static Vector2 Centre(platform::GameObject& go) { return go.transform().worldRect().center(); }
  // The coordinates must lie on the grid, since the cell is dereferenced unchecked.
  Vector2 CellCentre(int p, int x, int y) { return Centre(pages_[p]->Zone()->GetDropCell(x, y)->gameObject()); }
  // Finds a handle by its offset from the widget's top-left cell: {1, 1} is the bottom-right one
  // of a 2 × 2 widget. An offset the widget does not cover gives nullptr, which Drag would
  // dereference.
  UI::WidgetCell* Handle(AbstractWidget* w, Vector2Int inWidget) {
    for (UI::WidgetCell* c : w->cells)
      if (c->PositionInWidget() == inWidget) return c;
    return nullptr;
  }
  // Presses the handle, moves the finger away and then to `to` and, when release, lifts it there.
  void Drag(AbstractWidget* w, Vector2Int handle, Vector2 to, bool release = true) {
    const Vector2 from = Centre(Handle(w, handle)->gameObject());
    // A failed ASSERT returns from Drag alone, not from the test that called it.
    ASSERT_TRUE(Pointers().Press(from));
    // Away first, so that a release where it started is still a drag.
    Pointers().MoveTo(from + Vector2{30, -30});
    Pointers().MoveTo(to);
    // Without a release the finger stays down over the target, and the test goes on mid-drag until
    // it lifts the finger itself.
    if (release) Pointers().Release();
  }
  void Frame(double seconds = 1.0 / 60) {
    // Time advances before the tick, so the tick already sees the elapsed seconds.
    clock_->Advance(seconds);
    runtime_->Tick();
  }
  // Gives 0 for a cell no widget covers, which is why the tests number widgets from 1.
  int CellOwner(int p, int x, int y) { return pages_[p]->Zone()->GetDropCell(x, y)->WidgetID(); }

  platform::ManualClock* clock_ = nullptr;
  std::unique_ptr<platform::Runtime> runtime_;
  FakeHome home_;
  UI_Widget_Page* pages_[2] = {};
  platform::Lifetime lifetime_;
  std::vector<SaveWidgetPageMessage> messages_;
};

// A widget's new top-left is the cell under the finger minus the handle's offset: (3, 3) - (1, 1)
// = (2, 2), while (0, 0) - (1, 1) = (-1, -1) is refused. A widget's own cells do not block it, but
// another widget's do: a 2 × 2 at (2, 3) would cover (3, 4), where the icon sits. Dropping a
// widget on its present place publishes nothing.
TEST_F(WidgetGridTest, ReleasesOverTheGrid) {
  struct Case {
    const char* name;
    Vector2Int start;  // a 2 × 2 widget's top-left cell
    Vector2Int handle;
    Vector2Int over;  // the cell the finger is lifted over
    Vector2Int settles;
    // Also tells whether the move is committed: 0 means the view must return to its exact earlier
    // position.
    size_t messages;
  };
  const Case cases[] = {
      {"bottom-right handle over (3, 3) puts the top-left at (2, 2)", {0, 0}, {1, 1}, {3, 3}, {2, 2}, 1},
      {"bottom-right handle over (0, 0) would start left of the grid", {1, 1}, {1, 1}, {0, 0}, {1, 1}, 0},
      {"one column right, over its own old cells", {0, 0}, {0, 0}, {1, 0}, {1, 0}, 1},
      {"exactly where it was", {1, 1}, {0, 0}, {1, 1}, {1, 1}, 0},
      {"reaching past the right edge", {0, 0}, {0, 0}, {DropZone::kColumns - 1, 0}, {0, 0}, 0},
      {"onto the other widget", {0, 2}, {0, 0}, {2, 3}, {0, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.clear();
    auto* other = Place<UI::UI_Widget_Icon1>(0, 9, {3, 4});
    auto* w = Place<UI::UI_Widget_Vote>(0, 1, c.start);
    const platform::Vector3 before = w->transform().localPosition();
    Drag(w, c.handle, CellCentre(0, c.over.x, c.over.y));
    EXPECT_EQ(w->PositionInZone(), c.settles);
    ASSERT_EQ(messages_.size(), c.messages);
    if (c.messages) {
      EXPECT_EQ(messages_[0].world_key, kWorldKey);
      EXPECT_EQ(messages_[0].prev_page_key, 500);
      EXPECT_EQ(messages_[0].page_key, 500);
    } else {
      EXPECT_EQ(w->transform().localPosition(), before);
    }
    // The cells follow the place the widget settled on, and the widget's record says it.
    for (int y = 0; y < DropZone::kRows; ++y)
      for (int x = 0; x < DropZone::kColumns; ++x) {
        // Half-open ranges: a 2 × 2 widget settled at (2, 2) owns columns 2 and 3 in rows 2 and 3.
        // None of the settled places includes (3, 4), so the two conditions never overlap.
        const bool mine = x >= c.settles.x && x < c.settles.x + 2 && y >= c.settles.y && y < c.settles.y + 2;
        const bool others = x == 3 && y == 4;
        EXPECT_EQ(CellOwner(0, x, y), mine ? 1 : others ? 9 : 0) << x << "," << y;
      }
    EXPECT_EQ(w->ToWidgetSaveData().position.x, c.settles.x);
    EXPECT_EQ(w->ToWidgetSaveData().position.y, c.settles.y);
    EXPECT_FALSE(w->IsDragging());
    // Both widgets go, so the next case starts on an empty grid.
    pages_[0]->DestoryWidget(w);
    pages_[0]->DestoryWidget(other);
    Frame();
  }
}

TEST_F(WidgetGridTest, AReleaseOverNoCellOrACellThatRefusesPutsTheWidgetBack) {
  auto* w = Place<UI::UI_Widget_Icon1>(0, 1, {1, 1});
  const platform::Vector3 before = w->transform().localPosition();
  Drag(w, {0, 0}, Centre(pages_[0]->gameObject()) + Vector2{0, 650});  // above the grid
  EXPECT_EQ(w->transform().localPosition(), before);
  EXPECT_EQ(w->PositionInZone(), (Vector2Int{1, 1}));
  EXPECT_EQ(CellOwner(0, 1, 1), 1);

  // Cell (3, 3) is free and on the grid, so the refusal can come only from this flag.
  pages_[0]->Zone()->GetDropCell(3, 3)->isPossibleDrop = false;
  Drag(w, {0, 0}, CellCentre(0, 3, 3));
  EXPECT_EQ(w->transform().localPosition(), before);
  EXPECT_EQ(CellOwner(0, 3, 3), 0);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(WidgetGridTest, HoldingPastTheEdgeCarriesTheWidgetToTheNextPage) {
  auto* w = Place<UI::UI_Widget_Icon1>(0, 1, {3, 0});
  // Stays behind on page 0, so the list checks below show that only the dragged widget changed
  // pages.
  Place<UI::UI_Widget_Icon1>(0, 2, {0, 4});
  std::vector<int> raised;
  w->onOutOfBound.Subscribe(lifetime_, [&](AbstractWidget* widget, int direction) {
    raised.push_back(direction);
    // What the home does: the widget takes the next page's grid.
    widget->gameObject().SetParent(&pages_[1]->gameObject());
    // Runs inside the tick, with the finger still down. The change of page is not yet saved: the
    // message comes at the release and still names 500 as the previous page.
    widget->SetPage(pages_[1]);
  });
  const Vector2 target = CellCentre(1, 1, 2);
  Drag(w, {0, 0}, target, false);
  // 0.5 + 0.39 = 0.89 s stays under OUT_OF_BOUND_THRESHOLD; the later 0.02 brings it to 0.91 s and
  // raises the event, with 1 for the page to the right.
  Frame(0.5);
  Frame(0.39);
  EXPECT_TRUE(raised.empty()) << "before 0.9 s";
  Frame(0.02);
  ASSERT_EQ(raised, std::vector<int>{1});
  // More than twice the threshold, long enough for a repeating timer to show itself.
  Frame(2);
  EXPECT_EQ(raised.size(), 1u) << "holding still raises it once";
  Pointers().Release();

  EXPECT_EQ(w->PositionInZone(), (Vector2Int{1, 2}));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].prev_page_key, 500);
  EXPECT_EQ(messages_[0].page_key, 501);
  ASSERT_EQ(pages_[0]->Widgets().size(), 1u);
  EXPECT_NE(pages_[0]->Widgets()[0], w);
  ASSERT_EQ(pages_[1]->Widgets().size(), 1u);
  EXPECT_EQ(pages_[1]->Widgets()[0], w);
  EXPECT_EQ(CellOwner(0, 3, 0), 0);
  EXPECT_EQ(CellOwner(1, 1, 2), 1);
  // The grid of the page it left is back behind that page's widgets.
  EXPECT_EQ(pages_[0]->Zone()->gameObject().GetSiblingIndex(), pages_[0]->imgBg->gameObject().GetSiblingIndex() + 1);
}

TEST_F(WidgetGridTest, CancellingADragReturnsOnlyTheDraggedWidget) {
  auto* dragged = Place<UI::UI_Widget_Icon1>(0, 1, {0, 0});
  // The cancel is called on the whole page, so this one shows that a widget not being dragged is
  // left alone.
  auto* still = Place<UI::UI_Widget_Icon1>(0, 2, {2, 2});
  const platform::Vector3 before = dragged->transform().localPosition();
  const platform::Vector3 stillBefore = still->transform().localPosition();
  int ended = 0;
  dragged->onEndDrag.Subscribe(lifetime_, [&](AbstractWidget*) { ++ended; });
  Drag(dragged, {0, 0}, CellCentre(0, 3, 4), false);
  ASSERT_TRUE(dragged->IsDragging());
  pages_[0]->CancelDrag_AllWidgets();
  EXPECT_FALSE(dragged->IsDragging());
  // Cancelling raises onEndDrag as a release does, and exactly once.
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(dragged->transform().localPosition(), before);
  EXPECT_EQ(still->transform().localPosition(), stillBefore);
  // The finger lifted later drops nothing.
  Pointers().Release();
  EXPECT_EQ(dragged->PositionInZone(), (Vector2Int{0, 0}));
  EXPECT_EQ(CellOwner(0, 3, 4), 0);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(WidgetGridTest, StoredPlacesTheGridCannotHoldAreKeptAndWrittenBack) {
  // Overlapping records are both placed; the later one owns the shared cells.
  auto* first = Place<UI::UI_Widget_Vote>(0, 1, {0, 0});
  auto* second = Place<UI::UI_Widget_Vote>(0, 2, {1, 1});
  EXPECT_EQ(CellOwner(0, 0, 0), 1);
  EXPECT_EQ(CellOwner(0, 1, 1), 2);
  EXPECT_EQ(first->PositionInZone(), (Vector2Int{0, 0}));
  // Past the right edge, left of the grid, starting on it but needing column 4 for the second half
  // of its width, and far below it.
  const Vector2Int offGrid[] = {{DropZone::kColumns, 0}, {-2, 1}, {3, 0}, {0, DropZone::kRows + 10}};
  int id = 10;
  for (Vector2Int at : offGrid) {
    SCOPED_TRACE(at.x * 100 + at.y);
    auto* w = Place<UI::UI_Widget_Vote>(0, ++id, at);
    EXPECT_EQ(w->PositionInZone(), at);
    EXPECT_EQ(w->ToWidgetSaveData().position.x, at.x);
    EXPECT_EQ(w->ToWidgetSaveData().position.y, at.y);
    // Moved into a free place, it is saved from there.
    messages_.clear();
    // Rows 3 and 4 of columns 0 and 1 are free, because the overlapping pair reaches no lower than
    // row 2. Destroying the widget at the end of each pass frees them again.
    Drag(w, {0, 0}, CellCentre(0, 0, 3));
    EXPECT_EQ(w->PositionInZone(), (Vector2Int{0, 3}));
    EXPECT_EQ(messages_.size(), 1u);
    pages_[0]->DestoryWidget(w);
  }
  // The note names the table row, 1 by default in Place, and not the widget's id, which is 2.
  EXPECT_EQ(second->DumpNote(), "row 1 at (1, 1)");
  EXPECT_EQ(pages_[0]->Widgets().size(), 2u);
}

TEST_F(WidgetGridTest, AWidgetDestroyedOnItsOwnLeavesItsPageAndCells) {
  auto* kept = Place<UI::UI_Widget_Icon1>(0, 1, {0, 0});
  auto* gone = Place<UI::UI_Widget_Vote>(0, 2, {1, 1});
  // Left unreleased, so the widget is destroyed while the pointer still drags it. Its committed
  // cells are still those from (1, 1), and these must be freed.
  Drag(gone, {0, 0}, CellCentre(0, 2, 2), false);
  ASSERT_TRUE(gone->IsDragging());
  platform::GameObject::Destroy(&gone->gameObject());
  Frame();
  ASSERT_EQ(pages_[0]->Widgets().size(), 1u);
  EXPECT_EQ(pages_[0]->Widgets()[0], kept);
  EXPECT_EQ(CellOwner(0, 1, 1), 0);
  EXPECT_EQ(CellOwner(0, 0, 0), 1);
  // The finger still down moves and lifts over nothing that is gone.
  Pointers().MoveBy({10, 10});
  Pointers().Release();
  Frame();
  EXPECT_TRUE(messages_.empty());
}

// The default page of a world without records, in its template sizes: every widget fits on the grid beside the
// others, and the grid has room left for a text, an image, a vote and a date widget.
TEST_F(WidgetGridTest, TheDefaultPageFitsTheGrid) {
  struct Entry {
    // A function per entry, because Place takes the widget class as a template argument and the
    // entries differ in it.
    std::function<AbstractWidget*(int id, Vector2Int at)> place;
    Vector2Int at;
  };
  const Entry entries[] = {
      {[this](int id, Vector2Int at) { return Place<UI::UI_Widget_Image>(0, id, at); }, {0, 0}},
      {[this](int id, Vector2Int at) { return Place<UI::UI_Widget_Icon1>(0, id, at); }, {0, 2}},
      {[this](int id, Vector2Int at) { return Place<UI::UI_Widget_Icon1>(0, id, at); }, {1, 2}},
      {[this](int id, Vector2Int at) { return Place<UI::UI_Widget_Icon1>(0, id, at); }, {2, 2}},
      {[this](int id, Vector2Int at) { return Place<UI::UI_Widget_Icon2>(0, id, at); }, {3, 2}},
      {[this](int id, Vector2Int at) { return Place<UI::UI_Widget_Icon2>(0, id, at); }, {2, 3}},
      {[this](int id, Vector2Int at) { return Place<UI::UI_Widget_Icon1>(0, id, at); }, {3, 3}},
  };
  int id = 0;
  int covered = 0;
  for (const Entry& e : entries) {
    SCOPED_TRACE(id);
    // Only the top-left cell is tested beforehand, as the size is known once the template is
    // built. The full size is tested after placing, with the widget's own id passed so that its
    // own cells count as free.
    const bool free = pages_[0]->Zone()->IsAvailablePlace(e.at.x, e.at.y, 1, 1);
    AbstractWidget* w = e.place(++id, e.at);
    EXPECT_TRUE(free);
    EXPECT_TRUE(pages_[0]->Zone()->IsAvailablePlace(e.at.x, e.at.y, w->Size().x, w->Size().y, id));
    EXPECT_EQ(w->PositionInZone(), e.at);
    covered += w->Size().x * w->Size().y;
  }
  int owned = 0;
  for (int y = 0; y < DropZone::kRows; ++y)
    for (int x = 0; x < DropZone::kColumns; ++x) owned += CellOwner(0, x, y) != 0;
  // A shared cell has one owner, so overlap would make owned smaller than covered: two 2 × 2
  // widgets at (0, 0) and (1, 1) cover 8 cells but own 7.
  EXPECT_EQ(owned, covered) << "no two widgets share a cell";
  // Nothing is placed between these queries, so each asks about the same remaining room and not
  // about fitting all the sizes together.
  EXPECT_TRUE(pages_[0]->Zone()->HasAvailablePosition(2, 1));
  EXPECT_TRUE(pages_[0]->Zone()->HasAvailablePosition(1, 1));
  EXPECT_TRUE(pages_[0]->Zone()->HasAvailablePosition(2, 2));
}

TEST_F(WidgetGridTest, LeavingEditModeWithResetPutsWidgetsBackAndOnlyHandlesAreDropped) {
  auto* w = Place<UI::UI_Widget_Icon1>(0, 1, {1, 1});
  const platform::Vector3 committed = w->transform().localPosition();
  // Shifts the view alone; the committed grid place is untouched and is what the reset must return
  // to.
  w->transform().SetLocalPosition({committed.x + 123, committed.y - 45, 0});
  // Something other than a handle dropped on a cell changes nothing.
  platform::PointerEventData e;
  e.pointerDrag = &pages_[1]->gameObject();
  pages_[0]->Zone()->GetDropCell(3, 3)->OnDrop(e);
  e.pointerDrag = nullptr;
  pages_[0]->Zone()->GetDropCell(3, 3)->OnDrop(e);
  EXPECT_EQ(CellOwner(0, 3, 3), 0);

  pages_[0]->SetEditMode(false, true);
  EXPECT_EQ(w->transform().localPosition(), committed);
  EXPECT_FALSE(w->cellContainer->activeSelf());
  pages_[0]->SetEditMode(true, false);
  EXPECT_TRUE(w->cellContainer->activeSelf());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(WidgetGridTest, AReleaseOverTheGridOfAPageTheWidgetDoesNotBelongToPutsItBack) {
  auto* w = Place<UI::UI_Widget_Icon1>(0, 1, {1, 1});
  // Switches the widget's page at the start of the drag without moving its object, so the release
  // lands on page 0's grid while the widget belongs to page 1. Going back must undo the page as
  // well as the place, and neither page's (3, 3) may be taken.
  w->onBeginDrag.Subscribe(lifetime_, [this](AbstractWidget* widget) { widget->SetPage(pages_[1]); });
  Drag(w, {0, 0}, CellCentre(0, 3, 3));
  EXPECT_EQ(w->Page(), pages_[0]);
  EXPECT_EQ(w->PositionInZone(), (Vector2Int{1, 1}));
  EXPECT_EQ(CellOwner(0, 1, 1), 1);
  EXPECT_EQ(CellOwner(0, 3, 3), 0);
  EXPECT_EQ(CellOwner(1, 3, 3), 0);
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
