/*
 * Runs the list in a test host and checks filling, reuse, adding with focus, rebuilding and an
 * unset count. Each test calls Make first, because CellAt and Drag work on the scroll rect it
 * stores. The templates count the objects they build and NumberCell records what each update
 * brought, which lets the tests tell a reused cell from a new one.
 */
#include "app/lists/sg_infinity_scroll.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "testing/test_host.h"

namespace {

using platform::GameObject;
using platform::LoopScrollRect;
using testhost::TestHost;

constexpr float kView = 1000;
constexpr float kRow = 100;

class NumberCell : public LoopCellBase {
 public:
  // Both flags are expected to stay false: this list passes its cells a number, with neither row
  // data nor a host.
  bool gotRow = false;
  bool gotHost = false;
  int returns = 0;
  void OnUpdateScroll(int idx, const UI::CellRow& data, IGameUI* iUI) override {
    index = idx;
    gotRow = data != nullptr;
    gotHost = iUI != nullptr;
  }
  void ReturnCell() override { ++returns; }
};

std::shared_ptr<const platform::ViewTemplate> Template(const char* name, float extent, int* made) {
  return std::make_shared<platform::ViewTemplate>(platform::ViewTemplate{name, [name, extent, made] {
                                                                           // Counted in the build step, so the counter tells
                                                                           // how many objects were made and not how many are
                                                                           // shown. It is written through a pointer, so the int
                                                                           // must live as long as the template is used.
                                                                           ++*made;
                                                                           auto go = std::make_unique<GameObject>(name);
                                                                           go->transform().sizeDelta = {400, extent};
                                                                           go->AddComponent<NumberCell>();
                                                                           return go;
                                                                         }});
}

class SGInfinityScrollTest : public ::testing::Test {
 protected:
  void Make(int total, bool withHeader = false) {
    auto list = std::make_unique<GameObject>("Scroll");
    list->transform().sizeDelta = {400, kView};
    // The viewport's own cells and no margin, unless a test gives one: counts below are of those.
    list->AddComponent<LoopScrollRect>()->additionalSizeToFill = 0;
    auto* scroll = list->AddComponent<SG::InfinityScroll>();
    scroll->cellTemplate = Template("Cell", kRow, &made_);
    if (withHeader) scroll->headerCellTemplate = Template("Header", 200, &headers_);
    scroll->totalCount = total;
    // The list joins the scene only after its templates and count are set, because its first fill
    // reads them.
    list_ = host_.runtime().scene().root().Adopt(std::move(list));
    scroll_ = scroll;
    rect_ = list_->GetComponent<LoopScrollRect>();
    host_.RunFrames(1);  // it fills on its first frame
  }
  NumberCell* CellAt(int i) const {
    GameObject* go = rect_->CellAt(i);
    return go ? go->GetComponent<NumberCell>() : nullptr;
  }
  // Press, move and release happen without a frame between them; a positive distance moves further
  // down the list.
  void Drag(float distance) {
    platform::PointerEventData e;
    rect_->OnBeginDrag(e);
    e.delta = {0, distance};
    rect_->OnDrag(e);
    rect_->OnEndDrag(e);
  }

  TestHost host_;
  GameObject* list_ = nullptr;
  SG::InfinityScroll* scroll_ = nullptr;
  LoopScrollRect* rect_ = nullptr;
  int made_ = 0;
  int headers_ = 0;
};

TEST_F(SGInfinityScrollTest, FillsFromTheTopOnItsFirstFrameAndReusesEveryCell) {
  Make(200);
  EXPECT_EQ(rect_->totalCount, 200);
  EXPECT_EQ(rect_->itemTypeStart(), 0);
  ASSERT_NE(CellAt(0), nullptr);
  EXPECT_EQ(CellAt(0)->index, 0);
  EXPECT_FALSE(CellAt(0)->gotRow);
  EXPECT_FALSE(CellAt(0)->gotHost);
  const int first = made_;
  // Twenty drags of 900 make 18000 units, well into the 20000 that 200 rows of 100 take up, so
  // many cells leave and come in.
  for (int i = 0; i < 20; ++i) Drag(900);
  EXPECT_EQ(made_, first) << "cells that left are the ones that come in";
  for (int i = rect_->itemTypeStart(); i < rect_->itemTypeEnd(); ++i) EXPECT_EQ(CellAt(i)->index, i);
  EXPECT_EQ(CellAt(rect_->itemTypeStart())->returns, 0) << "this list does not call the cells' hook";
}

TEST_F(SGInfinityScrollTest, AddingFiveToTwentyAndFocusingPastTheEndShowsTheEnd) {
  Make(20);
  Drag(500);
  // 20 + 5 gives 25 cells, and the focus of 100 is cut down to 25.
  scroll_->AddItemRefresh(5, 100);
  host_.RunFrames(2);
  EXPECT_EQ(scroll_->totalCount, 25);
  EXPECT_EQ(rect_->totalCount, 25);
  EXPECT_FALSE(rect_->scrolling());
  ASSERT_NE(CellAt(24), nullptr);
  // Cell 25 does not exist; the list rests at its end with the last cell at the bottom.
  const auto& last = rect_->CellAt(24)->transform();
  // The last cell's top edge plus one row is its bottom edge, which must meet the bottom of the
  // view: the scroll position plus 1000.
  EXPECT_FLOAT_EQ(-last.anchoredPosition.y + kRow, rect_->contentPosition() + kView);
  EXPECT_EQ(rect_->currentTopSnapIndex, 0);
}

TEST_F(SGInfinityScrollTest, AddItemRefreshRebuildsTheCellsAndTheHeader) {
  Make(30, true);
  ASSERT_NE(rect_->header(), nullptr);
  GameObject* oldHeader = rect_->header();
  EXPECT_EQ(headers_, 1);
  Drag(800);
  const int madeBefore = made_;
  scroll_->AddItemRefresh(10, 0);
  host_.RunFrames(2);
  EXPECT_EQ(headers_, 2) << "the header was destroyed and made again";
  EXPECT_NE(rect_->header(), oldHeader);
  EXPECT_TRUE(rect_->header()->activeInHierarchy());
  EXPECT_EQ(rect_->itemTypeStart(), -1) << "focused on cell 0: the top, header included";
  EXPECT_GT(made_, madeBefore) << "the waiting cells were destroyed";
  EXPECT_TRUE(scroll_->pool.empty() || scroll_->pool.size() < 3u);
  int inTree = 0;
  // Live cells hang under the scroll rect's content, while returned ones are moved directly under
  // the list. A direct child that is missing from the pool would be a cell nobody can reuse.
  for (size_t i = 0; i < list_->childCount(); ++i)
    if (list_->child(i)->name() == "Cell") ++inTree;
  EXPECT_EQ(inTree, static_cast<int>(scroll_->pool.size()));
}

TEST_F(SGInfinityScrollTest, ACountNeverSetShowsNothingUntilCellsAreAdded) {
  Make(-1);
  EXPECT_EQ(rect_->LiveCellCount(), 0);
  // The unset -1 is raised to 0 before adding, so the result is 3 and not 2. Three rows take 300
  // of the 1000 units in view, so all are live.
  scroll_->AddItemRefresh(3, 0);
  host_.RunFrames(1);
  EXPECT_EQ(scroll_->totalCount, 3);
  EXPECT_EQ(rect_->LiveCellCount(), 3);
}

}  // namespace
