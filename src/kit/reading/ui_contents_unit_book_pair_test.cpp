/*
 * Drives a pair cell built from its own template in a bare runtime scene, with no UI service and
 * no game behind it. Rows go in through OnUpdateScroll with a null service, taps go to the buttons
 * of the two halves, and onClickBook collects the reported keys in tapped. The cases share one
 * cell per test, so they also cover refilling a cell that already shows something.
 */
#include "kit/reading/ui_contents_unit_book_pair.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/reading/my_info_cell_data.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

using platform::GameObject;

// Sets just the key and the title; a test adds the fields it is about.
BookStructure Book(int key, const std::string& name) {
  BookStructure b;
  b.book_key = key;
  b.book_nm = name;
  return b;
}

class BookPairCellTest : public ::testing::Test {
 protected:
  BookPairCellTest() : runtime(std::make_unique<platform::ManualClock>()) {
    canvas = GameObject::Create("Canvas", &runtime.scene().root());
    canvas->transform().sizeDelta = {1080, 1920};
    canvas->transform().anchoredPosition = {540, 960};
    // The canvas takes over the template, so cell is a borrowed pointer that lives as long as the
    // scene does.
    cell = canvas->Adopt(UI_ContentsUnit_Book_Pair::BuildTemplate())->GetComponent<UI_ContentsUnit_Book_Pair>();
    runtime.Tick();
    // Setting the callback this late is fine, because OnClick reads onClickBook at the moment of
    // the tap.
    cell->onClickBook = [this](const BookStructure& b) { tapped.push_back(b.book_key); };
  }
  // Aims at the button object rather than the card's root, since the cell subscribes to the
  // button's click.
  platform::TapResult TapHalf(UI_ContentsUnit_Book_Vertical* half) {
    return runtime.scene().Tap(&half->BtnMain()->gameObject());
  }

  platform::Runtime runtime;
  GameObject* canvas = nullptr;
  UI_ContentsUnit_Book_Pair* cell = nullptr;
  std::vector<int> tapped;
};

TEST_F(BookPairCellTest, FillsBothHalvesOrHidesTheRightOneOfAnOddRow) {
  struct Case {
    const char* name;
    bool myTab;  // the pair inside a My-tab row rather than a pair row of its own
    int second;  // 0: an odd last row
  };
  // Full and odd rows alternate on one cell, so the right half has to hide after being shown and
  // then come back.
  for (Case c : {Case{"pair row", false, 6102}, Case{"odd pair row", false, 0}, Case{"My-tab row", true, 6102},
                 Case{"odd My-tab row", true, 0}}) {
    SCOPED_TRACE(c.name);
    // The list outlives a case, and a key left from the last one would break the comparison below.
    tapped.clear();
    BookPairCellData pair;
    pair.data1 = Book(6101, "새벽 세 시의 편의점 🌙");
    pair.data1->nick_nm = "달빛작가";
    pair.data1->read_cnt = 1234;
    // The right book has an empty title on purpose: whether the half shows depends on data2
    // holding a value, not on its text.
    if (c.second) pair.data2 = Book(c.second, "");
    CellRow row;
    if (c.myTab) {
      auto my = std::make_shared<MyInfoCellData>();
      my->bookPairData = pair;
      row = my;
    } else {
      row = std::make_shared<BookPairCellData>(pair);
    }
    // The null service skips InitAfterCreation, so the cards are filled without a grade sprite.
    cell->OnUpdateScroll(5, row, nullptr);
    EXPECT_TRUE(cell->bookLeft->gameObject().activeSelf());
    EXPECT_EQ(cell->bookLeft->txtTitle->text, "새벽 세 시의 편의점 🌙");
    EXPECT_EQ(cell->bookLeft->txtWriter->text, "달빛작가");
    EXPECT_EQ(cell->bookLeft->txtViewCount->text, "1234");
    EXPECT_EQ(cell->bookRight->gameObject().activeSelf(), c.second != 0);
    EXPECT_EQ(cell->DataRight().has_value(), c.second != 0);
    EXPECT_EQ(TapHalf(cell->bookLeft), platform::TapResult::Clicked);
    // The hidden right half takes no tap.
    const bool rightTapped = TapHalf(cell->bookRight) == platform::TapResult::Clicked;
    EXPECT_EQ(rightTapped, c.second != 0);
    // The left half is tapped first, so a full row gives 6101 then 6102 and an odd row gives 6101
    // alone.
    std::vector<int> expected{6101};
    if (c.second) expected.push_back(c.second);
    EXPECT_EQ(tapped, expected);
  }
}

TEST_F(BookPairCellTest, WrongRowsAreOnlyLoggedAndAPlaceholderShowsNoBook) {
  BookPairCellData pair;
  pair.data1 = Book(6101, "첫 책");
  cell->OnUpdateScroll(1, std::make_shared<BookPairCellData>(pair), nullptr);
  // Neither a pair row nor a My-tab row with a pair: the cell keeps what it showed.
  for (CellRow wrong :
       {CellRow{}, std::make_shared<CellDataContainer>(), CellRow(std::make_shared<MyInfoCellData>())}) {
    // The null row, the plain container and the My-tab row without a pair all leave OnUpdateScroll
    // before either half is touched.
    cell->OnUpdateScroll(2, wrong, nullptr);
    EXPECT_EQ(cell->bookLeft->txtTitle->text, "첫 책");
    EXPECT_EQ(cell->DataLeft()->book_key, 6101);
  }
  // An empty pair is still a valid row, so unlike the wrong rows above it clears both halves.
  cell->OnUpdateScroll(3, std::make_shared<BookPairCellData>(), nullptr);
  EXPECT_FALSE(cell->bookLeft->gameObject().activeSelf());
  EXPECT_FALSE(cell->bookRight->gameObject().activeSelf());
  EXPECT_EQ(TapHalf(cell->bookLeft), platform::TapResult::Inactive);
  EXPECT_TRUE(tapped.empty());
}

TEST_F(BookPairCellTest, AnAdultBookWithoutTheGameToAskIsNotReported) {
  BookPairCellData pair;
  pair.data1 = Book(6101, "성인 책");
  // Any adult_type above 0 counts as adult, both for the mark and for the tap check.
  pair.data1->adult_type = 1;
  pair.data2 = Book(6102, "모두의 책");
  cell->OnUpdateScroll(0, std::make_shared<BookPairCellData>(pair), nullptr);
  EXPECT_TRUE(cell->bookLeft->objAdult->activeSelf());
  EXPECT_FALSE(cell->bookRight->objAdult->activeSelf());
  // The click reaches OnClick, which drops it there because iGame is null and the book is adult.
  TapHalf(cell->bookLeft);
  TapHalf(cell->bookRight);
  EXPECT_EQ(tapped, (std::vector<int>{6102}));
}

}  // namespace
}  // namespace UI
