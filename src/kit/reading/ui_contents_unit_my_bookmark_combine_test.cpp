/*
 * Drives the bookmark-list cell through a real scene: a fixture builds the cell from its own
 * template, the tests fill it with hand-made rows, tap its buttons and check widgets, names and
 * callbacks. Every fill passes a null UI, so grade sprites are out of play and only the row's data
 * decides what is seen. Several tests refill the same cell, which is how leftovers from an earlier
 * row would show up.
 */
#include "kit/reading/ui_contents_unit_my_bookmark_combine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "kit/reading/my_info_cell_data.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

using platform::GameObject;

// The key and name are set on the row as well as in the book, because the click handlers report
// the row's copies while the text comes from the book.
std::shared_ptr<MyInfoCellData> BookRow(int bookKey, const std::string& name) {
  auto row = std::make_shared<MyInfoCellData>();
  BookMainStructure book;
  book.book_key = bookKey;
  book.book_nm = name;
  book.nick_nm = "별헤는밤";
  row->bookMainData = book;
  row->bookKey = bookKey;
  row->bookName = name;
  return row;
}

// bookMainData stays empty, which makes this a pure bookmark row. The row still carries its book's
// key and name, since the chapter and delete callbacks pass them on.
std::shared_ptr<MyInfoCellData> BookmarkRow(int bookKey, const std::string& name, int bookmarkKey, int chapterKey) {
  auto row = std::make_shared<MyInfoCellData>();
  BookMarkStructure mark;
  mark.bookmark_key = bookmarkKey;
  mark.chapter_key = chapterKey;
  mark.chapter_title = "2화";
  mark.update_dt = "2024-03-03 08:02:41";
  row->bookmarkData = mark;
  row->bookKey = bookKey;
  row->bookName = name;
  return row;
}

class BookmarkRowCellTest : public ::testing::Test {
 protected:
  BookmarkRowCellTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_->transform().sizeDelta = {1080, 1920};
    // Half of the canvas size, so with a centred pivot the canvas covers 0 to 1080 by 0 to 1920.
    canvas_->transform().anchoredPosition = {540, 960};
  }
  template <class Cell>
  Cell* Make() {
    Cell* cell = canvas_->Adopt(Cell::BuildTemplate())->template GetComponent<Cell>();
    // The cell gets a tick in the scene before a test fills or taps it; the taps rely on Awake
    // having subscribed the buttons.
    runtime_.Tick();
    return cell;
  }
  bool Tap(GameObject* node) { return runtime_.scene().Tap(node) == platform::TapResult::Clicked; }

  // Owns the scene that canvas_ and the adopted cells live in, so those raw pointers are good for
  // the length of one test.
  platform::Runtime runtime_;
  GameObject* canvas_ = nullptr;
};

TEST_F(BookmarkRowCellTest, ABookRowTogglesItsFoldStateInTheRowAndReportsIt) {
  auto* cell = Make<UI_ContentsUnit_My_Bookmark_Combine>();
  // The expectations inside the callback would pass unnoticed if it never ran; the recorded values
  // prove that it did, and how often.
  std::vector<bool> asked;
  cell->onClickBook = [&](int32_t key, const std::string& name, bool show) {
    EXPECT_EQ(key, 6101);
    EXPECT_EQ(name, "별을 삼킨 고래");
    asked.push_back(show);
  };
  auto row = BookRow(6101, "별을 삼킨 고래");
  cell->OnUpdateScroll(3, row, nullptr);
  EXPECT_EQ(cell->gameObject().name(), "Book_6101");
  EXPECT_TRUE(cell->objBook->activeSelf());
  EXPECT_FALSE(cell->objBookmark->activeSelf());
  EXPECT_EQ(cell->txtBookName->text, "별을 삼킨 고래");

  ASSERT_TRUE(Tap(&cell->btnBook->gameObject()));
  // The test and the cell hold the same row object, so the cell's change can be read here
  // directly.
  EXPECT_TRUE(row->isShownChapter) << "the row keeps the state for whichever cell shows it next";
  EXPECT_TRUE(cell->objFoldOn->activeSelf());
  ASSERT_TRUE(Tap(&cell->btnBook->gameObject()));
  // Two taps take the state from false to true and back, and each one reports the value after the
  // flip.
  EXPECT_EQ(asked, (std::vector<bool>{true, false}));

  // Another cell showing the same row later shows it unfolded.
  row->isShownChapter = true;
  // The second cell has had no taps, so its unfolded look can come only from the row.
  auto* other = Make<UI_ContentsUnit_My_Bookmark_Combine>();
  other->OnUpdateScroll(3, row, nullptr);
  EXPECT_TRUE(other->objFoldOn->activeSelf());
  EXPECT_FALSE(other->objFoldOff->activeSelf());
}

TEST_F(BookmarkRowCellTest, ABookmarkRowOpensItsChapterOrAsksToDeleteIt) {
  auto* cell = Make<UI_ContentsUnit_My_Bookmark_Combine>();
  // All callbacks write to one list, so the final comparison checks their order too, and that the
  // book callback stayed silent.
  std::vector<std::string> calls;
  cell->onClickChapter = [&](int32_t chapter, const std::string& name, int32_t book) {
    calls.push_back("chapter " + std::to_string(chapter) + " " + name + " " + std::to_string(book));
  };
  cell->onClickBookmark = [&](int32_t mark, int32_t book) {
    calls.push_back("delete " + std::to_string(mark) + " " + std::to_string(book));
  };
  cell->onClickBook = [&](int32_t, const std::string&, bool) { calls.push_back("book"); };
  cell->OnUpdateScroll(4, BookmarkRow(6101, "별을 삼킨 고래", 70002, 610102), nullptr);
  EXPECT_EQ(cell->gameObject().name(), "Bookmark_70002");
  EXPECT_FALSE(cell->objBook->activeSelf());
  EXPECT_EQ(cell->txtChapterTitle->text, "2화");
  ASSERT_TRUE(Tap(&cell->btnChapter->gameObject()));
  ASSERT_TRUE(Tap(&cell->btnDelete->gameObject()));
  EXPECT_EQ(calls, (std::vector<std::string>{"chapter 610102 별을 삼킨 고래 6101", "delete 70002 6101"}));

  // Recycled onto a placeholder, the cell shows neither row and its buttons report nothing.
  cell->ReturnCell();
  // This row has neither book nor bookmark data, so the fill takes the error branch and falls back
  // to the type name.
  cell->OnUpdateScroll(0, std::make_shared<MyInfoCellData>(), nullptr);
  EXPECT_EQ(cell->gameObject().name(), UI_ContentsUnit_My_Bookmark_Combine::kTypeName);
  EXPECT_FALSE(cell->objBook->activeSelf());
  EXPECT_FALSE(cell->objBookmark->activeSelf());
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(BookmarkRowCellTest, ABookRowShowsItsWorldSummaryMarksAndABlockedWriterDimmed) {
  auto* cell = Make<UI_ContentsUnit_My_Bookmark_Combine>();
  struct Case {
    const char* name;
    int userBlockType;
    int adultType;
    const char* summary;
    float writerAlpha;
  };
  // Both cases go through the same cell, so the second must turn the first one's full alpha into
  // 0.3 and bring up the hidden adult mark.
  for (Case c : {Case{"a plain book", 0, 0, "요약 ✨", 1.0f}, Case{"a blocked adult writer", 1, 1, "", 0.3f}}) {
    SCOPED_TRACE(c.name);
    auto row = BookRow(6101, "새벽 세 시의 편의점 🌙");
    row->bookMainData->title = "별빛 월드";
    row->bookMainData->book_summary = c.summary;
    row->bookMainData->user_block_type = c.userBlockType;
    row->bookMainData->adult_type = c.adultType;
    cell->OnUpdateScroll(0, row, nullptr);
    EXPECT_EQ(cell->textWorldTitle->text, "별빛 월드");
    EXPECT_EQ(cell->textSummary->text, c.summary);
    EXPECT_EQ(cell->txtWriter->text, c.userBlockType ? TxtMgr::Get("Blocked_Nickname") : std::string("별헤는밤"));
    EXPECT_FLOAT_EQ(cell->txtWriter->color.a, c.writerAlpha);
    EXPECT_EQ(cell->objAdult->activeSelf(), c.adultType > 0);
  }
  // The cell now switches from book to bookmark layout. The number is shown in plain decimal form,
  // 12 as "12".
  auto mark = BookmarkRow(6101, "새벽", 31, 501);
  mark->bookmarkData->chapter_no = 12;
  cell->OnUpdateScroll(1, mark, nullptr);
  EXPECT_EQ(cell->textChapterNo->text, "12");
  EXPECT_EQ(cell->txtChapterTitle->text, "2화");
}

}  // namespace
}  // namespace UI
