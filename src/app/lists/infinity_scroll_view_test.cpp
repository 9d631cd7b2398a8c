/*
 * Drives the recycling list view and its scroll rect together in a test host and checks that the
 * live cells show the rows the list holds. Rows carry a number, so a test can tell which row a
 * cell got; placeholder rows carry none. In the fixture, Make builds a list node, Drag or
 * ScrollToCell moves it, and ExpectRowsMatchCells compares the scroll rect's live range with the
 * view's rows. Make, or a hand-built list that sets the same pointers, has to come before the
 * other fixture helpers. A second cell type rents pictures, to check that a recycled cell returns
 * what its old row held.
 */
#include "app/lists/infinity_scroll_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/host/i_world.h"
#include "app/lists/loop_cell_base.h"
#include "app/lists/ui_contents_unit_loop_cell_common.h"
#include "app/pools/object_pool_mgr.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/test_host.h"

namespace {

using platform::GameObject;
using platform::LoopScrollRect;
using platform::ObjectRef;
using testhost::TestHost;
using UI::CellRow;
using UI::InfinityScrollView;

// The expected cell counts below follow from these sizes: one fixed cell of 150 leaves 850 of the
// 1000 units, which is 8.5 rows of 100, so nine cells are made.
constexpr float kWidth = 400;
constexpr float kView = 1000;
constexpr float kRow = 100;
constexpr float kFixed = 150;

// A list cell that keeps what it was given.
class RowCell : public LoopCellBase {
 public:
  CellRow row;
  IGameUI* ui = nullptr;
  int updates = 0;
  int returns = 0;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override {
    index = idx;
    row = data;
    ui = iUI;
    ++updates;
  }
  void ReturnCell() override {
    ++returns;
    // Dropping the row makes a cell that comes back on screen without a new update fail the row
    // comparison in ExpectRowsMatchCells.
    row = nullptr;
  }
};

std::shared_ptr<const platform::ViewTemplate> CellTemplate(float extent = kRow) {
  // The factory keeps its own copy of extent, because it runs when the list needs a cell, after
  // this function has returned.
  return std::make_shared<platform::ViewTemplate>(platform::ViewTemplate{"UI_ContentsUnit_Row", [extent] {
                                                                           auto go = std::make_unique<GameObject>(
                                                                               "UI_ContentsUnit_Row");
                                                                           go->transform().sizeDelta = {kWidth, extent};
                                                                           go->AddComponent<RowCell>();
                                                                           return go;
                                                                         }});
}

CellRow Row(int number) {
  auto row = std::make_shared<UI::CellDataContainer>();
  row->SetData(std::make_shared<int>(number));
  return row;
}
// Gives -1 for a null row and for a placeholder, whose container has no data, so neither can be
// mistaken for a numbered row; the numbers used here start at 0.
int NumberOf(const CellRow& row) {
  auto n = row ? row->Data<int>() : nullptr;
  return n ? *n : -1;
}
std::vector<CellRow> Rows(int from, int count) {
  std::vector<CellRow> rows;
  for (int i = 0; i < count; ++i) rows.push_back(Row(from + i));
  return rows;
}
// The placeholder rows a page puts first, one per fixed cell.
std::vector<CellRow> WithPlaceholders(int fixed, std::vector<CellRow> rows) {
  std::vector<CellRow> all;
  // The placeholders shift the numbers against the indices: with 3 fixed cells and Rows(100, 10)
  // there are 13 rows, and row 5 carries 100 + 5 - 3 = 102.
  for (int i = 0; i < fixed; ++i) all.push_back(std::make_shared<UI::CellDataContainer>());
  all.insert(all.end(), rows.begin(), rows.end());
  return all;
}
auto Number(int n) {
  return [n](const CellRow& row) { return NumberOf(row) == n; };
}

class InfinityScrollViewTest : public ::testing::Test {
 protected:
  // A list node as a page template builds it: the scroll rect, its content with the fixed cells, and
  // the list view that finds both when it is created.
  void Make(int fixedCount, bool fixedLoop = false) {
    auto list = std::make_unique<GameObject>("ScrollView");
    // The template and the fixed cells go in before the node is adopted into the scene, and
    // precedeCellCount is not set here: the view takes the count from objPrecedeCells.
    list->transform().sizeDelta = {kWidth, kView};
    // The viewport's own cells and no margin, unless a test gives one: counts below are of those.
    list->AddComponent<LoopScrollRect>()->additionalSizeToFill = 0;
    GameObject* content = GameObject::Create("Content", list.get());
    auto* view = list->AddComponent<InfinityScrollView>();
    view->cellTemplate = CellTemplate();
    for (int i = 0; i < fixedCount; ++i) {
      GameObject* fixed = GameObject::Create("Fixed" + std::to_string(i), content);
      fixed->transform().sizeDelta = {kWidth, kFixed};
      fixed->AddComponent<RowCell>()->isLoopCell = fixedLoop;
      view->objPrecedeCells.emplace_back(fixed);
      fixed_.push_back(fixed);
    }
    // Records the cells made from the template; the fixed cells are built above and do not pass
    // through here.
    view->onAddItem = [this](GameObject& cell) { made_.push_back(&cell); };
    list_ = host_.runtime().scene().root().Adopt(std::move(list));
    view_ = list_->GetComponent<InfinityScrollView>();
    rect_ = list_->GetComponent<LoopScrollRect>();
  }

  // Sends one whole gesture whose distance is split evenly over the steps. A positive distance
  // moves towards later rows, a negative one back to the top.
  void Drag(float distance, int steps = 1) {
    platform::PointerEventData e;
    rect_->OnBeginDrag(e);
    e.delta = {0, distance / static_cast<float>(steps)};
    for (int i = 0; i < steps; ++i) rect_->OnDrag(e);
    rect_->OnEndDrag(e);
  }
  RowCell* CellAt(int index) const {
    GameObject* go = rect_->CellAt(index);
    return go ? go->GetComponent<RowCell>() : nullptr;
  }
  std::vector<int> LiveIndices() const {
    std::vector<int> out;
    // The range is half open, and its start is below zero when the list has a header.
    for (int i = rect_->itemTypeStart(); i < rect_->itemTypeEnd(); ++i) out.push_back(i);
    return out;
  }
  // The first live cell whose bottom edge lies below the scroll position. Positions grow downwards
  // as negative y: with a fixed cell of 150 and the content scrolled by 150, cell 0 ends at 150
  // and is skipped, while cell 1 ends at 250 and is the answer.
  int TopCell() const {
    for (int i = rect_->itemTypeStart(); i < rect_->itemTypeEnd(); ++i) {
      const auto& rt = rect_->CellAt(i)->transform();
      if (-rt.anchoredPosition.y + rt.sizeDelta.y > rect_->contentPosition()) return i;
    }
    return -1;
  }

  // The list's count follows its rows, cell i shows row i, and the first cells are the fixed ones.
  void ExpectRowsMatchCells() {
    // A failed ASSERT leaves only this helper, not the test that called it. The count is checked
    // first because the loop below uses live indices to read Datas().
    ASSERT_EQ(rect_->totalCount, static_cast<int>(view_->Datas().size()));
    for (int i : LiveIndices()) {
      if (i < 0) continue;  // the header
      SCOPED_TRACE("cell " + std::to_string(i));
      RowCell* cell = CellAt(i);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->index, i);
      // Compares the shared pointers, so another row that happens to carry the same number still
      // fails.
      EXPECT_EQ(cell->row, view_->Datas()[static_cast<size_t>(i)]);
      const bool fixed = i < static_cast<int>(fixed_.size());
      // The fixed cells take the lowest indices in the order Make added them, so index i has to be
      // exactly that object.
      if (fixed) {
        EXPECT_EQ(rect_->CellAt(i), fixed_[static_cast<size_t>(i)].get());
      } else {
        EXPECT_TRUE(cell->isLoopCell);
      }
    }
  }

  TestHost host_;
  GameObject* list_ = nullptr;
  InfinityScrollView* view_ = nullptr;
  LoopScrollRect* rect_ = nullptr;
  std::vector<ObjectRef> fixed_;
  std::vector<GameObject*> made_;
};

TEST_F(InfinityScrollViewTest, ThreeFixedCellsTakeTheirPlaceholdersAndDataRowsFollow) {
  Make(3);
  for (const auto& f : fixed_) EXPECT_FALSE(f->activeSelf()) << "fixed cells wait hidden until shown";
  EXPECT_EQ(view_->PrecedeCellCount(), 3);
  const auto rows = WithPlaceholders(3, Rows(100, 10));
  view_->SetData(rows, &host_.host());
  EXPECT_EQ(rect_->totalCount, 13);
  ExpectRowsMatchCells();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rect_->CellAt(i), fixed_[static_cast<size_t>(i)].get());
    EXPECT_TRUE(fixed_[static_cast<size_t>(i)]->activeInHierarchy());
    EXPECT_EQ(CellAt(i)->row, rows[static_cast<size_t>(i)]) << "the fixed cell got its placeholder";
  }
  EXPECT_EQ(CellAt(5)->row, rows[5]);
  EXPECT_EQ(NumberOf(CellAt(5)->row), 102);
  EXPECT_EQ(CellAt(5)->ui, &host_.host());
  // Three fixed cells take 450 units and leave 550, which is 5.5 rows and so six cells.
  EXPECT_EQ(made_.size(), 6u) << "rows 3-8 fill the rest of the viewport; fixed cells are not made";
}

TEST_F(InfinityScrollViewTest, AHundredThousandRowsScrollEndToEndOnFewCells) {
  Make(2);
  rect_->additionalSizeToFill = 200;
  int ends = 0;
  rect_->onEndItem = [&] { ++ends; };
  view_->SetData(WithPlaceholders(2, Rows(0, 100000)), &host_.host());
  // The viewport plus the 200 margin on both sides is 1400 units, or 14 rows, and two more allow
  // for rows cut at the edges: 16 cells at most.
  const int bound = static_cast<int>((kView + 400) / kRow) + 2;
  platform::PointerEventData e;
  rect_->OnBeginDrag(e);
  e.delta = {0, 3210};
  int steps = 0;
  // The margin brings the last row into the live range before it is on screen, so the top cell is
  // checked as well. It has to reach 100002 - 10 = 99992, which is the top cell when the last ten
  // rows fill the viewport.
  while (rect_->itemTypeEnd() < 100002 || TopCell() < 100002 - static_cast<int>(kView / kRow)) {
    rect_->OnDrag(e);
    // Ends the loop if the list stops moving. The content is 10,000,300 units high, about 3,100
    // drags of 3210, far below this limit.
    ASSERT_LT(steps, 100000) << "never reached the end";
    ASSERT_LE(rect_->LiveCellCount(), bound);
    // The full comparison and a frame run only now and then; the live count above is checked on
    // every step.
    if (++steps % 500 == 0) {
      ExpectRowsMatchCells();
      host_.RunFrames(1);
    }
  }
  rect_->OnEndDrag(e);
  // Lets the list settle after the gesture before its end position is read.
  host_.RunFor(2);
  ExpectRowsMatchCells();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(NumberOf(CellAt(100001)->row), 99999);
  EXPECT_LE(static_cast<int>(made_.size()), bound) << "scrolling made cells although returned ones waited";
  for (const auto& f : fixed_) {
    EXPECT_FALSE(f->activeSelf());
    EXPECT_EQ(f->parent(), list_) << "a fixed cell that left is parked under the list";
  }
  for (const auto& pooled : view_->pool)
    for (const auto& f : fixed_) EXPECT_NE(pooled.get(), f.get());

  // Speed 0 jumps at once, so the cells can be checked without running frames. The fixed cells
  // have to come back from where they were parked, and the rows have to use returned cells.
  rect_->ScrollToCell(0, 0);
  ExpectRowsMatchCells();
  EXPECT_EQ(rect_->CellAt(0), fixed_[0].get());
  EXPECT_EQ(rect_->CellAt(1), fixed_[1].get());
  EXPECT_LE(static_cast<int>(made_.size()), bound);
  for (GameObject* cell : made_) EXPECT_GT(cell->GetComponent<RowCell>()->returns, 0) << "every cell was reused";
}

// Each step changes the rows of a 200-row list scrolled to row 50; after each the cells still show
// their rows.
TEST_F(InfinityScrollViewTest, InsertRemoveAndRefreshKeepRowsAndCellsInStep) {
  Make(1);
  view_->SetData(WithPlaceholders(1, Rows(0, 200)));
  rect_->ScrollToCell(50, 0);
  struct Step {
    const char* name;
    std::function<void()> run;
    int firstVisible;  // -1: anywhere
  };
  // The steps build on one another, so their order fixes the indices. Rows 2000 to 2003 start at
  // 60; three rows put in at 61 move 2001 to 64, where the match finds it and the next step
  // removes it. That brings 4000 to 64 and 4001 to 65, and the top stays at 63. The placeholder
  // survives the removal of even rows, because its number is -1 and -1 % 2 is -1, not 0.
  const std::vector<Step> steps = {
      {"insert one row in view", [&] { view_->InsertData(Row(1000), 52); }, 52},
      {"insert rows at a row", [&] { view_->InsertData(Rows(2000, 4), 60, false); }, 60},
      {"insert rows focusing the last", [&] { view_->InsertData(Rows(3000, 3), 61, true); }, 63},
      {"insert rows after a match", [&] { EXPECT_EQ(view_->InsertData(Rows(4000, 2), Number(2001)), 64); }, 63},
      {"remove a row by index", [&] { view_->Remove(64, 7); }, 63},  // the 2001
      {"remove a row by match", [&] { EXPECT_EQ(NumberOf(view_->Remove(Number(4001))), 4001); }, 63},
      {"remove every even row",
       [&] { EXPECT_GT(view_->RemoveAll([](const CellRow& r) { return NumberOf(r) % 2 == 0; }, 3), 90); }, -1},
      {"append a page", [&] { view_->AddData(Rows(5000, 50)); }, -1},
      {"change a row and refresh",
       [&] {
         // The container is shared, so the row changes in place under the cell that shows it; the
         // number of rows and their order stay the same.
         view_->Datas()[static_cast<size_t>(TopCell())]->SetData(std::make_shared<int>(7777));
         view_->Refresh();
         EXPECT_EQ(NumberOf(CellAt(TopCell())->row), 7777);
       },
       -1},
      {"rows removed by the page itself, then refreshed",
       [&] {
         // Cutting datas directly leaves the scroll rect's count at the old size. Refresh has to
         // bring it down to 40 before the rows and cells are compared.
         view_->datas.resize(40);
         view_->Refresh();
       },
       -1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Read before the step runs, since the append is judged by whether this index stays the same.
    const int topBefore = TopCell();
    step.run();
    ExpectRowsMatchCells();
    if (step.firstVisible >= 0) {
      EXPECT_EQ(TopCell(), step.firstVisible);
    }
    if (std::string(step.name).starts_with("append")) {
      EXPECT_EQ(TopCell(), topBefore) << "paging keeps the place";
    }
  }
  view_->Clear();
  EXPECT_EQ(rect_->LiveCellCount(), 0);
  EXPECT_EQ(rect_->totalCount, 0);
  EXPECT_TRUE(view_->Datas().empty());
  EXPECT_FALSE(view_->pool.empty()) << "cleared cells wait for reuse; none is destroyed";
  for (const auto& cell : view_->pool) EXPECT_FALSE(cell->activeSelf());
}

TEST_F(InfinityScrollViewTest, RefusedChangesLeaveRowsAndCellsAsTheyWere) {
  Make(0);
  view_->SetData(Rows(0, 50));
  rect_->ScrollToCell(20, 0);
  struct Case {
    const char* name;
    std::function<void()> run;
    // Refused inserts log an error; refused removals stay silent.
    bool logs;
  };
  const std::vector<Case> cases = {
      {"one row at -1", [&] { view_->InsertData(Row(1), -1); }, true},
      {"rows at -1", [&] { view_->InsertData(Rows(1, 2), -1, true); }, true},
      {"rows past the end", [&] { view_->InsertData(Rows(1, 2), 51, false); }, true},
      {"rows after no match", [&] { EXPECT_EQ(view_->InsertData(Rows(1, 2), Number(999)), -1); }, true},
      {"remove at -1", [&] { view_->Remove(-1, 0); }, false},
      {"remove past the end", [&] { view_->Remove(50, 0); }, false},
      {"remove no match", [&] { EXPECT_EQ(view_->Remove(Number(999)), nullptr); }, false},
      {"remove all of no match", [&] { EXPECT_EQ(view_->RemoveAll(Number(999), 0), 0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, because Datas() returns a reference to the vector that the case may change.
    const auto rows = view_->Datas();
    const auto live = LiveIndices();
    std::vector<GameObject*> objects;
    // The objects are kept besides their indices: a refill could leave the same indices live with
    // other cells in them.
    for (int i : live) objects.push_back(rect_->CellAt(i));
    // Otherwise an error from an earlier case would count for this one.
    host_.log().Clear();
    c.run();
    EXPECT_EQ(view_->Datas(), rows);
    EXPECT_EQ(LiveIndices(), live);
    for (size_t k = 0; k < live.size(); ++k) EXPECT_EQ(rect_->CellAt(live[k]), objects[k]);
    EXPECT_EQ(host_.log().ContainsError("cannot find item!"), c.logs);
  }
}

TEST_F(InfinityScrollViewTest, InsertingRowsFocusingTheLastRefillsFromIt) {
  Make(0);
  view_->SetData(Rows(0, 20));
  view_->InsertData(Rows(100, 3), 4, true);
  // The rows land at 4, 5 and 6, so the last one, number 102, is at 6. The live range has to start
  // exactly there, with no cell kept above it.
  EXPECT_EQ(rect_->itemTypeStart(), 6);
  EXPECT_EQ(TopCell(), 6);
  EXPECT_EQ(NumberOf(CellAt(6)->row), 102);
  ExpectRowsMatchCells();
}

TEST_F(InfinityScrollViewTest, FixedCellsAreAddedOnceAndRemovedCellsAreHidden) {
  Make(1);
  GameObject* tabBar = GameObject::Create("TabBar", list_);
  tabBar->AddComponent<RowCell>()->isLoopCell = false;
  view_->AddPrecedeCell(tabBar);
  // The second call finds the cell already listed, so neither the count nor the vector grows.
  view_->AddPrecedeCell(tabBar);
  EXPECT_EQ(view_->PrecedeCellCount(), 2);
  EXPECT_EQ(view_->objPrecedeCells.size(), 2u);
  EXPECT_TRUE(tabBar->activeSelf()) << "adding changes nothing on screen";

  GameObject* stranger = GameObject::Create("Stranger", list_);
  // False means only that the cell was not in the list of fixed cells: the object is hidden all
  // the same, and the count stays at 2.
  EXPECT_FALSE(view_->RemovePrecedeCell(stranger));
  EXPECT_FALSE(stranger->activeSelf());
  EXPECT_EQ(view_->PrecedeCellCount(), 2);

  EXPECT_TRUE(view_->RemovePrecedeCell(tabBar));
  EXPECT_FALSE(tabBar->activeSelf());
  EXPECT_EQ(view_->PrecedeCellCount(), 1);
  EXPECT_FALSE(view_->RemovePrecedeCell(nullptr));
}

TEST_F(InfinityScrollViewTest, AFixedCellIsNeverHandedOutForAnotherRow) {
  // The second form is a template that forgot to mark its fixed cell: it is still never reused.
  for (bool markedLoop : {false, true}) {
    SCOPED_TRACE(markedLoop ? "isLoopCell left true" : "isLoopCell false");
    Make(1, markedLoop);
    view_->SetData(WithPlaceholders(1, Rows(0, 300)));
    for (int i = 0; i < 30; ++i) {
      // Fifteen drags down and fifteen back send the fixed cell out and bring it in again, while
      // the other cells change rows many times.
      Drag(i < 15 ? 1700 : -1700);
      ExpectRowsMatchCells();
      for (int idx : LiveIndices()) {
        if (idx > 0) {
          EXPECT_NE(rect_->CellAt(idx), fixed_[0].get());
        }
      }
    }
    for (const auto& pooled : view_->pool) EXPECT_NE(pooled.get(), fixed_[0].get());
    // Make is called once per round and appends to fixed_ and made_, so the old list has to go and
    // both vectors have to be emptied, or the next round would compare with cells of the destroyed
    // list.
    GameObject::Destroy(list_);
    host_.RunFrames(1);
    fixed_.clear();
    made_.clear();
  }
}

TEST_F(InfinityScrollViewTest, AppendingAfterTheListWasDestroyedChangesNothing) {
  Make(0);
  view_->SetData(Rows(0, 10));
  GameObject::Destroy(list_);
  // The destroyed node stays in place until frames run, so the view and the scroll rect can still
  // be read here. The append has to be dropped: ten rows remain, not twenty.
  view_->AddData(Rows(10, 10));
  EXPECT_EQ(view_->Datas().size(), 10u);
  EXPECT_EQ(rect_->totalCount, 10);
  host_.RunFrames(2);
  EXPECT_EQ(host_.runtime().scene().root().Find("ScrollView"), nullptr);
}

TEST_F(InfinityScrollViewTest, NewCellsAreAnnouncedOnceAndTheHostReachesEveryUpdate) {
  Make(1);
  view_->SetData(WithPlaceholders(1, Rows(0, 100)), &host_.host());
  const size_t first = made_.size();
  EXPECT_EQ(first, 9u) << "rows 1-9 below the fixed cell; the fixed cell is not announced";
  Drag(3000);
  Drag(-3000);
  // Once the fixed cell has scrolled off, the 1000-unit viewport can cut eleven rows of 100, two
  // more than the nine cells made first. Further cells would mean that returned ones were not
  // reused.
  EXPECT_LE(made_.size(), first + 2);
  // There are no placeholders this time, so row 0 goes to the fixed cell, which has to get the
  // host as well.
  view_->SetData(Rows(0, 100));  // keeps the host it was given
  for (int i : LiveIndices()) EXPECT_EQ(CellAt(i)->ui, &host_.host());
}

TEST_F(InfinityScrollViewTest, AFullRowReplacementShowsTheTopAgain) {
  Make(0);
  view_->SetData(Rows(0, 100));
  rect_->ScrollToCell(60, 0);
  view_->SetData(Rows(500, 30));
  // The list was at row 60, and the new rows number only 30, so the old place cannot be kept.
  EXPECT_EQ(TopCell(), 0);
  EXPECT_EQ(NumberOf(CellAt(0)->row), 500);
  ExpectRowsMatchCells();
}

TEST_F(InfinityScrollViewTest, TheHeaderIsMadeOnceAndStandsBeforeTheRows) {
  auto list = std::make_unique<GameObject>("ScrollView");
  list->transform().sizeDelta = {kWidth, kView};
  list->AddComponent<LoopScrollRect>();
  auto* view = list->AddComponent<InfinityScrollView>();
  view->cellTemplate = CellTemplate();
  int headers = 0;
  // Counts the runs of the factory: both SetData calls below need a header, and the second has to
  // use the one already made.
  view->headerCellTemplate = std::make_shared<platform::ViewTemplate>(
      platform::ViewTemplate{"Header", [&headers] {
                               ++headers;
                               auto go = std::make_unique<GameObject>("Header");
                               go->transform().sizeDelta = {kWidth, 300};
                               go->AddComponent<UI::UI_ContentsUnit_LoopCell_Common>();
                               return go;
                             }});
  list_ = host_.runtime().scene().root().Adopt(std::move(list));
  view_ = view;
  rect_ = list_->GetComponent<LoopScrollRect>();
  view_->SetData(Rows(0, 50));
  view_->SetData(Rows(0, 60));
  EXPECT_EQ(headers, 1);
  ASSERT_NE(view_->header.get(), nullptr);
  EXPECT_EQ(rect_->header(), view_->header.get());
  EXPECT_TRUE(view_->header->activeInHierarchy());
  // Cell 0 starts where the header's 300 units end.
  EXPECT_FLOAT_EQ(-rect_->CellAt(0)->transform().anchoredPosition.y, 300);
  ExpectRowsMatchCells();
}

TEST_F(InfinityScrollViewTest, PagingAppendsEachPageWhereTheUserIs) {
  Make(0);
  int requests = 0;
  // The page is appended from within the end callback, while ScrollToCell is still running, since
  // no frames run in this test. Four pages of 20 on top of the first 20 make 100 rows; the fifth
  // end asks for nothing.
  rect_->onEndItem = [&] {
    if (requests >= 4) return;
    ++requests;
    view_->AddData(Rows(static_cast<int>(view_->Datas().size()), 20));
  };
  view_->SetData(Rows(0, 20));
  // The first ten of the 20 rows fill the viewport, so showing them is not yet the end.
  EXPECT_EQ(requests, 0);
  for (int page = 1; page <= 5; ++page) {
    rect_->ScrollToCell(static_cast<int>(view_->Datas().size()) - 1, 0);
    ExpectRowsMatchCells();
  }
  EXPECT_EQ(requests, 4);
  EXPECT_EQ(view_->Datas().size(), 100u);
}

// The cell side of the contract: a cell that shows a picture rents it for its row and gives it back
// when it leaves, so the pool holds pictures for the cells on screen only.
class PictureCell : public LoopCellBase {
 public:
  IWorldStorage* storage = nullptr;
  std::string url;
  IWorldStorage::SpriteUnit unit;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI*) override {
    index = idx;
    // The old row's picture goes back before the new one is rented, so the cell never holds two.
    GiveBack();
    url = "http://img.test/cover/" + std::to_string(NumberOf(data) % 7) + ".png";
    // The callback compares this copy with url, which by then may belong to a later row or be
    // empty because the cell was returned.
    const std::string wanted = url;
    storage->RentAsync(
        url, Ref(),
        [this, wanted](IWorldStorage::SpriteUnit got) {
          if (!got) return;
          // A picture for a row that has left goes straight back. So does a second one for the
          // same address: rows 3 and 10 both use cover 3, so a cell that moves from one to the
          // other before the first answer gets two.
          if (wanted != url || unit) {
            storage->Return(got);
            return;
          }
          unit = std::move(got);
        },
        256);
  }
  void ReturnCell() override {
    GiveBack();
    // With url empty, a picture that arrives after the cell has left no longer matches and is
    // returned.
    url.clear();
  }

 private:
  void GiveBack() {
    if (unit) storage->Return(unit);
    // Cleared so that an update after ReturnCell does not return the same rent twice.
    unit = nullptr;
  }
};

TEST_F(InfinityScrollViewTest, CellsGiveTheirPicturesBackAsTheyLeave) {
  platform::Texture t;
  t.width = t.height = 8;
  t.format = platform::Texture::Format::RGB24;
  // Three bytes per pixel in RGB24, so 8 x 8 pixels take 192 bytes.
  t.pixels.assign(8 * 8 * 3, 120);
  const std::string png = *platform::EncodeToPNG(t);
  for (int i = 0; i < 7; ++i) host_.content().Answer("http://img.test/cover/" + std::to_string(i) + ".png", 200, png);
  host_.runtime().memory().Fix(std::nullopt, int64_t{100} * 1024 * 1024);
  auto* storage = host_.host().GetWorld<IWorldStorage>();
  ASSERT_NE(storage, nullptr);

  auto list = std::make_unique<GameObject>("ScrollView");
  list->transform().sizeDelta = {kWidth, kView};
  list->AddComponent<LoopScrollRect>();
  auto* view = list->AddComponent<InfinityScrollView>();
  view->cellTemplate = std::make_shared<platform::ViewTemplate>(
      platform::ViewTemplate{"Picture", [storage] {
                               auto go = std::make_unique<GameObject>("Picture");
                               go->transform().sizeDelta = {kWidth, kRow};
                               go->AddComponent<PictureCell>()->storage = storage;
                               return go;
                             }});
  list_ = host_.runtime().scene().root().Adopt(std::move(list));
  view_ = view;
  rect_ = list_->GetComponent<LoopScrollRect>();
  view_->SetData(Rows(0, 400));
  for (int i = 0; i < 40; ++i) {
    Drag(i < 30 ? 900 : -1300);
    host_.RunFrames(2);
  }
  // The sum below holds only when every live cell has its picture; one still loading would leave
  // the count short.
  ASSERT_TRUE(host_.RunUntil(
      [&] {
        for (int idx : LiveIndices())
          if (!rect_->CellAt(idx)->GetComponent<PictureCell>()->unit) return false;
        return true;
      },
      5));
  int rented = 0;
  // Adds up the rents over all entries, because cells share the seven pictures: eleven live cells
  // mean eleven rents on seven entries. A picture that a leaving cell kept would push the sum
  // above the live count.
  for (const auto& entry : ZRPool::ObjectPoolMgr::Instance()->FindSpritePool()->TexturePool())
    rented += entry->rentCount;
  EXPECT_EQ(rented, rect_->LiveCellCount());
}

TEST(LoopCellBaseTest, ScrollToTopIsAnErrorOnACell) {
  TestHost host;
  GameObject* go = GameObject::Create("Cell", &host.runtime().scene().root());
  auto* cell = go->AddComponent<UI::UI_ContentsUnit_LoopCell_Common>();
  cell->ScrollToTop();
  EXPECT_TRUE(host.log().ContainsError("not implemented"));
  EXPECT_TRUE(cell->isLoopCell);
}

}  // namespace
