/*
 * Drives the book list screen in a booted game host against a test server: a test opens the
 * screen, taps cells or reports the end of the list, waits for the wire to be quiet, then checks
 * the recorded requests, the state stack and the page's rows. Books come either from the sample
 * writer's library or from pages that the test serves itself; the latter must be arranged before
 * OpenList, since opening already asks page 1. Recorded requests outlive a step, so steps that
 * count them forget the earlier ones first.
 */
#include "writing/editor/state_book_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "kit/writing/ui_contents_unit_writing_list.h"
#include "kit/writing/ui_contents_unit_writing_list_item.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/paged_route.h"
#include "testing/scoped_image_url.h"
#include "testing/writer_chapter.h"
#include "writing/editor/book_chapter_state_param.h"
#include "writing/editor/state_book_chapter_editor.h"
#include "writing/editor/state_book_chapter_situation.h"
#include "writing/editor/state_book_chapter_world_building.h"
#include "writing/editor/ui_page_book_list.h"

namespace {

using GameState::StateBookList;
using UI::UI_ContentsUnit_Writing_List_Item;
using UI::UI_Page_Book_List;

constexpr const char* kList = "/api/mybooklist1";
constexpr const char* kEmptyChapter = "/api/emptychapter";
constexpr const char* kImageBase = "http://img.test/";
// Long enough that a second tap or end of the list always comes before the answer, on any machine.
constexpr double kHeldSeconds = 2;
// Titles of the sample writer's books that the list alone does not tell apart.
constexpr const char* kUnfinishedBook = "여름 끝의 편지";
constexpr const char* kNewChapterBook = "안개 도서관";

class BookListTest : public testhost::FeatureFixture {
 protected:
  // The writer has to be signed in: OnLoad asks the first page only for a user with a token, and
  // without one the list would open empty with no request sent.
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    testhost::AnswerAsEditorPage(host());
  }
  // The route from ServeOwnPages reads lastPage_ through the fixture, so the server stops here,
  // while the fixture's members still exist.
  void TearDown() override { server().Stop(); }

  // The list as the state opens it without a first page: it asks page 1 itself.
  UI_Page_Book_List* OpenList() {
    // The empty parameter is what makes OnLoad ask: with rows already in it, the state would show
    // those and send nothing. A null result stands for a failed opening, so callers assert on it
    // before use.
    if (!Open("StateBookList", std::make_shared<BookListStateParam>()) || !WaitForQuietWire("the first page"))
      return nullptr;
    host().RunFrames(2);
    return State()->uiBookList();
  }
  StateBookList* State() { return gm().FindState<StateBookList>(true); }

  // Pages of the test's own: page n answers as many books as pages_ holds for it (keys n * 100 + i) with lastPage_
  // pages in all, or the error code it holds.
  void ServeOwnPages(int lastPage) {
    // The state reads last_page from the reply to its first page and not from later ones, so the
    // value has to be right before OpenList.
    lastPage_ = lastPage;
    pages_.Serve(server(), kList, [this](int page, int count) {
      std::string data;
      for (int i = 0; i < count; ++i)
        data += (i ? "," : "") + std::string(R"({"book_key":)") + std::to_string(page * 100 + i) +
                R"(,"book_nm":"책 🐈 )" + std::to_string(page * 100 + i) + R"("})";
      return R"({"result":{"err":0},"booklist":{"last_page":)" + std::to_string(lastPage_) + R"(,"data":[)" + data +
             "]}}";
    });
  }
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(kList)) {
      EXPECT_EQ(r.Field("paginate"), "30");
      EXPECT_EQ(r.Field("block_status"), "1") << "restricted books are left out";
      pages.push_back(r.Field("page").value_or("?"));
    }
    return pages;
  }
  // The end of the list, as the recycling list reports it when scrolled there.
  void ReachEnd(UI_Page_Book_List* page) {
    platform::LoopScrollRect* rect = page->vScroll->RecyclingScrollRect();
    // Calls the list's own callback without scrolling, so the paging tests do not depend on row
    // heights or on which rows are laid out. The call reaches ReqAddBookList through the page's
    // paging callback.
    ASSERT_TRUE(rect->onEndItem);
    rect->onEndItem();
  }

  int IndexOf(UI_Page_Book_List* page, const std::function<bool(const BookStructure&)>& match) {
    for (size_t i = 0; i < page->cells.size(); ++i)
      if (match(std::static_pointer_cast<BookScrollData>(page->cells[i])->bookData)) return static_cast<int>(i);
    return -1;
  }
  // Every later page until a book that matches is listed; its row index, or -1.
  int LoadUntil(UI_Page_Book_List* page, const std::function<bool(const BookStructure&)>& match) {
    for (int tries = 0; tries < 5; ++tries) {
      // Looks before it loads, so a book already listed costs no request. Once paging has closed,
      // ReachEnd sends nothing and the remaining tries change nothing, which ends in -1.
      if (const int index = IndexOf(page, match); index >= 0) return index;
      ReachEnd(page);
      EXPECT_TRUE(WaitForQuietWire("the next page"));
    }
    return -1;
  }
  // The shown cell of the row, scrolled to the list's top first. A jump past rows not yet laid out lands by their
  // estimated height, so it may take a second one.
  UI_ContentsUnit_Writing_List_Item* ShowRow(UI_Page_Book_List* page, int index) {
    for (int tries = 0; tries < 3; ++tries) {
      page->vScroll->RecyclingScrollRect()->ScrollToCell(index, 0);
      host().RunFrames(2);
      // The cell is looked up by its row, so a scroll that landed elsewhere is noticed and tried
      // again. After three tries the result is null, which TapCell reports as a failure.
      if (auto* cell = CellOf(page, page->cells[static_cast<size_t>(index)])) return cell;
    }
    return nullptr;
  }
  // Compares the shared pointer and not the book, so two rows with equal data still count as
  // different rows.
  static UI_ContentsUnit_Writing_List_Item* CellOf(UI_Page_Book_List* page, const UI::CellRow& row) {
    for (UI_ContentsUnit_Writing_List_Item* cell : LiveCells(page))
      if (cell->Data() == row) return cell;
    return nullptr;
  }
  static std::vector<UI_ContentsUnit_Writing_List_Item*> LiveCells(UI_Page_Book_List* page) {
    std::vector<UI_ContentsUnit_Writing_List_Item*> cells;
    platform::GameObject* content = page->vScroll->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i)
      if (auto* cell = content->child(i)->GetComponent<UI_ContentsUnit_Writing_List_Item>();
          cell && content->child(i)->activeSelf())
        cells.push_back(cell);
    return cells;
  }
  bool TapCell(UI_ContentsUnit_Writing_List_Item* cell) {
    // A null cell becomes NoHandler, so the result of ShowRow can be passed in unchecked; the
    // message then shows -1 in place of a tap result.
    const platform::TapResult tapped =
        cell ? host().Tap(&cell->List()->btnSelect->gameObject()) : platform::TapResult::NoHandler;
    if (tapped != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap reached no book cell: " << (cell ? static_cast<int>(tapped) : -1);
      return false;
    }
    return true;
  }
  // Back to the list from whatever the pick opened.
  void BackToList() {
    gm().PopAllStateAsync<StateBookList>(nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitForState("StateBookList"));
    ASSERT_TRUE(Settle());
    host().RunFrames(2);
  }
  void UseTestImageBase() { imageUrl_.Set(kImageBase); }

  int lastPage_ = 1;
  testhost::ScopedImageUrl imageUrl_;
  testhost::PagedRoute pages_;
};

// The cases share one opened list, and each leaves it in front for the next. The picked book and
// the server's answer lead through the exits of JobNetworkChapterList: an outside link, an error
// code, finish_yn of -1, and any other finish_yn.
TEST_F(BookListTest, PicksOpenTheChapterFlowAsTheBookAndItsUnfinishedChapterSay) {
  enum class Outcome { Refused, NewChapter, Resumed };
  struct Case {
    const char* name;
    std::function<bool(const BookStructure&)> book;
    // An answer of the test's own to "emptychapter"; empty for the library's.
    std::string reply;
    Outcome outcome;
    bool asked;
  };
  const Case cases[] = {
      {"a book that leads elsewhere: the refusal popup, nothing asked",
       [](const BookStructure& b) { return !b.link_url.empty(); }, "", Outcome::Refused, false},
      {"a refused unfinished chapter: nothing opens",
       [](const BookStructure& b) { return b.book_nm == kNewChapterBook; }, R"({"result":{"err":111,"msg":""}})",
       Outcome::Refused, true},
      {"a chapter not begun: the world-building stage, loaded",
       [](const BookStructure& b) { return b.book_nm == kNewChapterBook; }, "", Outcome::NewChapter, true},
      {"an unfinished chapter: the editor over both stages, which wait without pages",
       [](const BookStructure& b) { return b.book_nm == kUnfinishedBook; }, "", Outcome::Resumed, true},
  };
  UI_Page_Book_List* page = OpenList();
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int index = LoadUntil(page, c.book);
    ASSERT_GE(index, 0);
    const BookStructure book = std::static_pointer_cast<BookScrollData>(page->cells[index])->bookData;
    // The second and third cases pick the same book; without this the error reply of one could
    // answer the other.
    server().ClearFaults();
    if (!c.reply.empty()) server().SetFault(kEmptyChapter, testhost::Replying(c.reply));
    ForgetRequests();
    ASSERT_TRUE(TapCell(ShowRow(page, index)));
    ASSERT_TRUE(WaitForQuietWire("the pick"));
    // The pick latch opens only after the pushed screen is in front or its load failed, so the
    // checks wait for the transition as well as for the wire.
    ASSERT_TRUE(Settle());
    host().RunFrames(3);
    const std::vector<backend::RecordedRequest> asked = RequestsTo(kEmptyChapter);
    ASSERT_EQ(asked.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(asked[0].Field("book_key"), std::to_string(book.book_key));
    }
    EXPECT_FALSE(State()->IsPicking()) << "the next pick may come";
    const std::vector<EGameState>& stack = gm().StateStack();
    ASSERT_GE(stack.size(), 2u);
    switch (c.outcome) {
      case Outcome::Refused: {
        EXPECT_EQ(CurrentStateName(), "StateBookList");
        EXPECT_EQ(stack.back(), EGameState::BookList);
        const bool popup = FindText(TxtMgr::Get("Alert_Write_Denied_Outlink_Title")) != nullptr;
        // The outside link gives a popup without a request (asked is false), the error 111 a
        // request without a popup (asked is true).
        EXPECT_EQ(popup, !c.asked);
        gm().HideUI<UI::UI_Popup_Common_A>();
        host().RunFrames(2);
        continue;
      }
      case Outcome::NewChapter: {
        ASSERT_EQ(CurrentStateName(), "StateBookChapterWorldBuilding");
        EXPECT_EQ(std::vector<EGameState>(stack.end() - 2, stack.end()),
                  (std::vector<EGameState>{EGameState::BookList, EGameState::BookChapterWorldBuilding}));
        auto* stage = Current<GameState::StateBookChapterWorldBuilding>();
        auto param = std::dynamic_pointer_cast<BookChapterStateParam>(stage->StateParam);
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->cmd, 0);
        EXPECT_EQ(param->finish_yn, -1);
        EXPECT_EQ(param->book_key, book.book_key);
        EXPECT_EQ(param->book_nm, book.book_nm);
        EXPECT_FALSE(param->isPublished);
        EXPECT_EQ(param->senderStateId, EGameState::BookList);
        EXPECT_EQ(param->senderState.lock().get(), State());
        EXPECT_NE(stage->uiOwn(), nullptr) << "loaded with its page";
        break;
      }
      case Outcome::Resumed: {
        ASSERT_EQ(CurrentStateName(), "StateBookChapterEditor");
        ASSERT_GE(stack.size(), 4u);
        EXPECT_EQ(std::vector<EGameState>(stack.end() - 4, stack.end()),
                  (std::vector<EGameState>{EGameState::BookList, EGameState::BookChapterWorldBuilding,
                                           EGameState::BookChapterSituation, EGameState::BookChapterEdit}));
        auto* editor = Current<GameState::StateBookChapterEditor>();
        auto param = std::dynamic_pointer_cast<BookChapterStateParam>(editor->StateParam);
        ASSERT_NE(param, nullptr);
        // The three states share one parameter whose cmd changes between the pushes: IGNORE_PAUSE
        // for the two stages, then this value for the editor. What can be read afterwards is the
        // last one.
        EXPECT_EQ(param->cmd, GameState::AbstractGameState::HIDE_SENDER_STATE_UI);
        EXPECT_EQ(param->finish_yn, 0);
        EXPECT_EQ(param->chapter_title, "1화. 쓰다 만 편지");
        EXPECT_EQ(param->senderStateId, EGameState::BookList);
        auto* situation = gm().FindState<GameState::StateBookChapterSituation>(false);
        auto* worldBuilding = gm().FindState<GameState::StateBookChapterWorldBuilding>(false);
        ASSERT_NE(situation, nullptr);
        ASSERT_NE(worldBuilding, nullptr);
        EXPECT_EQ(situation->StateParam, editor->StateParam) << "one record through the flow";
        EXPECT_EQ(worldBuilding->StateParam, editor->StateParam);
        EXPECT_EQ(situation->uiOwn(), nullptr) << "no page until the writer steps back to it";
        EXPECT_EQ(worldBuilding->uiOwn(), nullptr);
        break;
      }
    }
    BackToList();
  }
}

// The delayed answer keeps the first pick open while two more taps land on the same cell. The
// latch has to drop them both, or a second request or a second stage on the stack would show in
// the counts.
TEST_F(BookListTest, TwoTapsOnABookOpenOneFlow) {
  struct Case {
    const char* name;
    bool acrossFrames;
  };
  UI_Page_Book_List* page = OpenList();
  ASSERT_NE(page, nullptr);
  for (const Case& c : {Case{"in one frame", false}, Case{"across frames", true}}) {
    SCOPED_TRACE(c.name);
    const int index = IndexOf(page, [](const BookStructure& b) { return b.book_nm == kNewChapterBook; });
    ASSERT_GE(index, 0);
    UI_ContentsUnit_Writing_List_Item* cell = ShowRow(page, index);
    ForgetRequests();
    server().SetFault(kEmptyChapter, {backend::Fault::Delay, 200, "", kHeldSeconds, 1});
    ASSERT_TRUE(TapCell(cell));
    // Without this frame the second tap falls in the same frame as the first, so the latch must be
    // taken by the tap itself and not by a later frame.
    if (c.acrossFrames) host().RunFrames(1);
    EXPECT_TRUE(State()->IsPicking());
    ASSERT_TRUE(TapCell(cell));
    host().RunFrames(1);
    ASSERT_TRUE(TapCell(cell));
    ASSERT_TRUE(WaitForQuietWire("the held answer"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(RequestsTo(kEmptyChapter).size(), 1u);
    EXPECT_EQ(CurrentStateName(), "StateBookChapterWorldBuilding");
    EXPECT_EQ(gm().StateStackCount(EGameState::BookChapterWorldBuilding), 1);
    BackToList();
  }
}

// Pages of 30, 30 and 12 books make the row counts 30, 60 and at last 72. Page 2 is slowed to
// catch a second end of the list while it is on its way, and page 3 fails three times before it
// comes.
TEST_F(BookListTest, PagesComeOneAtATimeUpToTheLastAndAFailedOneIsAskedAgain) {
  ServeOwnPages(3);
  pages_.Answer(1, 30);
  pages_.Answer(2, 30);
  pages_.Answer(3, 12);
  UI_Page_Book_List* page = OpenList();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->cells.size(), 30u);
  EXPECT_EQ(State()->currentPage(), 1);

  ForgetRequests();
  server().SetFault(kList, {backend::Fault::Delay, 200, "", kHeldSeconds, 1});
  ReachEnd(page);
  EXPECT_TRUE(State()->isNetworking());
  ReachEnd(page);
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2"})) << "one request while a page is on its way";
  EXPECT_EQ(page->cells.size(), 60u);
  EXPECT_EQ(State()->currentPage(), 2);

  struct Failure {
    const char* name;
    std::function<void()> arrange;
  };
  // AddBookList treats an answer that is not ok and a reply with an error code alike: the ticket
  // is failed, which gives the page's number back, and no row is added.
  const Failure failures[] = {
      {"a reply with an error code", [&] { pages_.Refuse(3, 9); }},
      {"a refused request",
       [&] {
         server().SetFault(kList, {backend::Fault::Status, 404, R"({"result":{"err":404}})", 0, 1});
       }},
      {"an unreadable reply",
       [&] {
         server().SetFault(kList, {backend::Fault::Garbage, 200, "", 0, 1});
       }},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    f.arrange();
    ForgetRequests();
    ReachEnd(page);
    ASSERT_TRUE(WaitForQuietWire("the failed page"));
    EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"3"}));
    EXPECT_EQ(State()->currentPage(), 2) << "the counter went back";
    EXPECT_FALSE(State()->isNetworking());
    EXPECT_EQ(page->cells.size(), 60u);
    // Lifts the refusal of the first case, so that the next failure comes from its own fault alone
    // and the final ask succeeds.
    pages_.Answer(3, 12);
  }
  ForgetRequests();
  ReachEnd(page);
  ASSERT_TRUE(WaitForQuietWire("page 3 again"));
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"3"}));
  EXPECT_EQ(page->cells.size(), 72u);
  // AddData appends the new rows to the page's cells and to the scroll view separately; the two
  // counts show that they stayed in step.
  EXPECT_EQ(page->vScroll->Datas().size(), 72u);
  EXPECT_EQ(State()->currentPage(), 3);

  ForgetRequests();
  ReachEnd(page);
  // No answer is expected here, so there is none to wait for; the frames give an unwanted request
  // time to go out.
  host().RunFrames(3);
  EXPECT_TRUE(PagesAsked().empty()) << "nothing after the last page";
}

// A full page of 30 does not by itself mean that more follow: last_page is 1, the counter stands
// at 1, and CloseAtLastPage ends the paging as the screen opens.
TEST_F(BookListTest, WithOnePageTheEndOfTheListAsksNothing) {
  ServeOwnPages(1);
  pages_.Answer(1, 30);
  UI_Page_Book_List* page = OpenList();
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  ReachEnd(page);
  host().RunFrames(3);
  EXPECT_TRUE(PagesAsked().empty());
  EXPECT_EQ(State()->currentPage(), 1);
}

// The server has three pages, but the error reply leaves the parameter's rows and last page
// untouched. The screen must still open, stay quiet at the end of the list and let the writer go
// back.
TEST_F(BookListTest, ARefusedFirstPageOpensAnEmptyListThatAsksNoMore) {
  ServeOwnPages(3);
  pages_.Refuse(1, 9);
  UI_Page_Book_List* page = OpenList();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->cells.empty());
  EXPECT_EQ(CurrentStateName(), "StateBookList");
  ForgetRequests();
  ReachEnd(page);
  host().RunFrames(3);
  EXPECT_TRUE(PagesAsked().empty());
  ASSERT_TRUE(Tap("UICanvas/PagePanel/UI_Page_Book_List/TopBar/BtnBack"));
  ASSERT_TRUE(WaitForState("StateMain"));
}

// Guards the sibling order of the page: the bar has to be drawn over the list to take the tap.
// With row 1 scrolled to the top of the list, row 0 lies above it, where the back button is.
TEST_F(BookListTest, TheBackButtonTakesTheTapOverARowScrolledUnderTheTopBar) {
  ServeOwnPages(1);
  pages_.Answer(1, 30);
  UI_Page_Book_List* page = OpenList();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(ShowRow(page, 1), nullptr);
  const platform::Vector2 back = page->uiBar->btnBack->transform().worldRect().center();
  bool rowUnderBack = false;
  for (UI_ContentsUnit_Writing_List_Item* cell : LiveCells(page))
    rowUnderBack = rowUnderBack || cell->List()->btnSelect->transform().worldRect().Contains(back);
  // Without this overlap the tap would reach the button whatever the order, and the test would
  // prove nothing.
  ASSERT_TRUE(rowUnderBack) << "the row scrolled above the list lies where the back button is";

  ASSERT_TRUE(Tap("UICanvas/PagePanel/UI_Page_Book_List/TopBar/BtnBack"));
  ASSERT_TRUE(WaitForState("StateMain"));
}

TEST_F(BookListTest, BackFromTheFlowKeepsRowsScrollAndCounterAndAsksNothing) {
  UI_Page_Book_List* page = OpenList();
  ASSERT_NE(page, nullptr);
  ASSERT_GE(LoadUntil(page, [](const BookStructure& b) { return !b.link_url.empty(); }), 0);
  const int index = IndexOf(page, [](const BookStructure& b) { return b.book_nm == kNewChapterBook; });
  ASSERT_GE(index, 0);
  UI_ContentsUnit_Writing_List_Item* cell = ShowRow(page, index);
  const size_t rows = page->cells.size();
  const int page_ = State()->currentPage();
  platform::LoopScrollRect* rect = page->vScroll->RecyclingScrollRect();
  const int firstShown = rect->itemTypeStart();
  const float position = rect->contentPosition();
  ASSERT_TRUE(TapCell(cell));
  ASSERT_TRUE(WaitForState("StateBookChapterWorldBuilding"));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(page->gameObject().activeSelf()) << "hidden under the flow";

  ForgetRequests();
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateBookList"));
  ASSERT_TRUE(Settle());
  // OnResume shows the page a frame after it begins, so the checks wait a little longer than the
  // transition.
  host().RunFrames(2);
  EXPECT_EQ(State()->uiBookList(), page);
  EXPECT_TRUE(page->gameObject().activeInHierarchy());
  EXPECT_EQ(page->cells.size(), rows);
  EXPECT_EQ(State()->currentPage(), page_);
  EXPECT_EQ(rect->itemTypeStart(), firstShown);
  EXPECT_FLOAT_EQ(rect->contentPosition(), position);
  EXPECT_TRUE(PathsInOrder().empty()) << "nothing is asked again";
  // The same cell object still shows the same row, so the list was hidden and shown again rather
  // than refilled.
  EXPECT_EQ(CellOf(page, page->cells[static_cast<size_t>(index)]), cell);
}

// Each case takes the first listed book that matches, so the expected marks describe that one book
// of the sample library and not every match: the first with a published chapter, for instance, has
// to be one without the adult mark.
TEST_F(BookListTest, CellsShowTheAdultMarkAndTheInWritingLabelOfTheirBooks) {
  UI_Page_Book_List* page = OpenList();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->uiBar->txtTitle->text, TxtMgr::Get("Select_Book"));
  EXPECT_EQ(page->txtGuide->text, TxtMgr::Get("Story_Guide_10"));
  struct Case {
    const char* name;
    std::function<bool(const BookStructure&)> book;
    bool adult;
    bool inWriting;
  };
  const Case cases[] = {
      {"an adult book out for readers", [](const BookStructure& b) { return b.adult_type > 0; }, true, false},
      {"a book with a published chapter", [](const BookStructure& b) { return b.writing_status != 0; }, false, false},
      {"a book in writing", [](const BookStructure& b) { return b.writing_status == 0; }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int index = LoadUntil(page, c.book);
    ASSERT_GE(index, 0);
    UI_ContentsUnit_Writing_List_Item* cell = ShowRow(page, index);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->List()->objAdult->activeSelf(), c.adult);
    EXPECT_EQ(cell->List()->txtProgressing->gameObject().activeSelf(), c.inWriting);
    EXPECT_EQ(cell->List()->txtProgressing->text, TxtMgr::Get("Writing_Episode"));
  }
}

// Cells are reused for row after row, so a cover asked for an earlier row can arrive when the cell
// already shows another. Such a late picture must neither appear on the wrong book nor stay rented
// from the pool.
TEST_F(BookListTest, AFastScrolledCellEndsWithItsOwnCover) {
  UseTestImageBase();
  ServeOwnPages(1);
  pages_.Answer(1, 30);
  // Every cover held until the list has been flung over all of them, then given out last asked first.
  for (int i = 0; i < 30; ++i) host().content().Hold(std::string(kImageBase) + "c" + std::to_string(100 + i) + ".png");
  // Answers the list in place of the route above, with a cover name for each book: book 105 has
  // c105.png. The holds are set before the list opens, since its first rows may already ask for
  // covers.
  server().AddRoute("POST", kList, [](const backend::RecordedRequest&) {
    std::string data;
    for (int i = 0; i < 30; ++i)
      data += (i ? "," : "") + std::string(R"({"book_key":)") + std::to_string(100 + i) + R"(,"book_nm":"책 )" +
              std::to_string(i) + R"(","illust_img_url":"c)" + std::to_string(100 + i) + R"(.png"})";
    return backend::Reply{200, R"({"result":{"err":0},"booklist":{"last_page":1,"data":[)" + data + "]}}"};
  });
  UI_Page_Book_List* page = OpenList();
  ASSERT_NE(page, nullptr);
  platform::LoopScrollRect* rect = page->vScroll->RecyclingScrollRect();
  // Jumps back and forth, so that cells pass through many rows before a cover arrives, and ends at
  // row 10.
  for (int index : {6, 13, 21, 29, 17, 3, 25, 10}) {
    rect->ScrollToCell(index, 0);
    host().RunFrames(2);
  }
  std::vector<std::string> asked;
  for (int i = 29; i >= 0; --i) {
    const std::string url = std::string(kImageBase) + "c" + std::to_string(100 + i) + ".png";
    if (host().content().CountSent(url) > 0) {
      ASSERT_TRUE(host().content().Release(url, 200, testhost::PngBytes(8, 12)));
      asked.push_back(url);
    }
  }
  host().RunFrames(4);
  // The covers have different names and a cell shows one row, so more asked covers than live cells
  // means that at least one belongs to a row no longer shown.
  ASSERT_GT(asked.size(), LiveCells(page).size()) << "the fling asked covers of rows that left";
  int held = 0;
  int overPage = 0;
  for (UI_ContentsUnit_Writing_List_Item* cell : LiveCells(page)) {
    SCOPED_TRACE(cell->gameObject().name());
    ASSERT_NE(cell->Data(), nullptr);
    EXPECT_EQ(cell->List()->CoverUrl(), cell->Data()->bookData.illust_img_url);
    // A cell of the margin below the page asks its cover once it comes over the page.
    if (!RectTransformExtensions::Overlaps(*cell->List()->rtMyCover, gm().PageRectTransform())) continue;
    ++overPage;
    EXPECT_TRUE(cell->List()->HoldsCover());
    held += testhost::PictureRenters(std::string(kImageBase) + cell->List()->CoverUrl(),
                                     UI::UI_ContentsUnit_Writing_List::kMaxImageSize);
  }
  int rented = 0;
  for (const std::string& url : asked)
    rented += testhost::PictureRenters(url, UI::UI_ContentsUnit_Writing_List::kMaxImageSize);
  // Equal sums leave no renter for a cover whose row left. With 6 cells over the page, held and
  // rented would both be 6; one picture kept for a departed row would make rented 7.
  EXPECT_EQ(rented, held) << "covers of rows that left went back to the pool";
  EXPECT_EQ(held, overPage);
  // Keeps the equalities above from passing with 0 on both sides.
  EXPECT_GT(overPage, 0);
}

}  // namespace
