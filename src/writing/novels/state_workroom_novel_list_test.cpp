// The workroom's novel list over real HTTP: which list it asks and how, paging to a short first page or an empty
// later one, a failed page asked again, page 1 again after a saved edit, a book's tap and the edit chain cut at
// each of its steps, refused and unreadable answers, and the screen left while its request is out.
#include "writing/novels/state_workroom_novel_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/cell_data_container.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/ui_contents_unit_search_book.h"
#include "net/book_requests.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/image/texture.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/format.h"
#include "testing/feature_fixture.h"
#include "testing/paged_route.h"
#include "writing/novels/settings/state_edit_novel.h"
#include "writing/novels/ui_page_workroom_novel_list.h"

namespace {

using GameState::StateWorkroomNovelList;
using UI::UI_Page_Workroom_Novel_List;

// A param with isWritingNovel set makes the screen ask kWritingPath, and one without it kAllPath.
// The same tests run over both, since paging and failures must behave alike.
constexpr const char* kWritingPath = "/api/mybookwritinglist";
constexpr const char* kAllPath = "/api/mybooklist1";
// The edit button asks these four in the order they stand here, and each request waits for a good
// answer to the one before. kBookPage is also what a plain tap on a book asks.
constexpr const char* kChapterList = "/api/bookchapterlist";
constexpr const char* kPaidStatus = "/api/mybookpaidstatus_V1";
constexpr const char* kBookPage = "/api/bookpage";
constexpr const char* kGenreList = "/api/genrelist";
// A book of the sample writer's that the backend keeps: the first of every page 1.
constexpr int kRealBook = 3003;

// A readable answer that carries an error of the service itself. The doubled braces are literal
// ones for Format and {0} takes the code, so Refusing(7) yields a result whose err is 7.
backend::Fault Refusing(int err) {
  return testhost::Replying(platform::text::Format(R"({{"result":{{"err":{0},"msg":"거부"}}}})", err));
}

// The body breaks off after its first key, so it cannot be parsed. This exercises the path where
// an answer arrives but yields no result at all, not even an error code.
backend::Fault Unreadable() {
  backend::Fault f;
  f.kind = backend::Fault::Garbage;
  f.body = "{\"result\":";
  return f;
}

// Keeps the answer back until ReleaseHeld, so a test can act while the request is surely out. The
// tests call ClearFaults before ReleaseHeld, so that later requests to the path are not held as
// well.
backend::Fault Holding() {
  backend::Fault f;
  f.kind = backend::Fault::Hold;
  return f;
}

class StateWorkroomNovelListTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    // Both paths get the same generated books. Which list was asked therefore shows in the
    // recorded requests and the title, not in the rows.
    for (const char* path : {kWritingPath, kAllPath})
      pages_.Serve(server(), path, [](int page, int count) {
        // Builds as many books as Answer set for the page. Keys tell the page and the place: the
        // fourth book of page 2 has i = 3 and gets 2 * 100 + 3 + 1 = 204. The first of page 1 is
        // kRealBook instead, because taps on it ask the backend for a book that must exist. The
        // second book of a page has block_type 1, so the row counts also prove that such books are
        // kept.
        std::string data;
        for (int i = 0; i < count; ++i) {
          const int book = page == 1 && i == 0 ? kRealBook : page * 100 + i + 1;
          data += (i ? "," : "") + std::string(R"({"book_key":)") + std::to_string(book) + R"(,"book_nm":"나의 소설 )" +
                  std::to_string(book) + R"( 🌙","nick_nm":"루멘작가","block_type":)" + (i == 1 ? "1" : "0") + "}";
        }
        return R"({"result":{"err":0},"booklist":{"data":[)" + data + "]}}";
      });
  }
  // pages_ belongs to this class and is destroyed before the base fixture, so the server it serves
  // through is stopped here, while pages_ still exists.
  void TearDown() override { server().Stop(); }

  // Opens the list as a screen would, with the current state as sender, and returns its page once
  // the first answer is in. A null return means that the state or the quiet wire never came, so
  // callers assert on it before going on.
  UI_Page_Workroom_Novel_List* OpenList(bool writing) {
    auto param = std::make_shared<WorkroomNovelListStateParam>();
    param->isWritingNovel = writing;
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync("StateWorkroomNovelList", param, nullptr);
    if (!WaitForState("StateWorkroomNovelList") || !WaitForQuietWire("the first page")) return nullptr;
    host().RunFor(0.5);
    return List();
  }
  // Null whenever another state is on top, as well as when the list has no page. Tests that leave
  // the list and come back ask again here.
  UI_Page_Workroom_Novel_List* List() {
    auto* state = Current<StateWorkroomNovelList>();
    return state ? state->uiNovelList() : nullptr;
  }
  // Pops down to the main screen, so that the next case of a table starts with a newly opened list
  // and not with the rows and page number of the last one.
  void Close() {
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  // Calls the handler directly instead of scrolling, so the list stays at its top and the first
  // cell remains laid out. The wait also passes when no request goes out, which the cases that
  // expect none rely on.
  void ReachEnd(UI_Page_Workroom_Novel_List* page) {
    page->OnReachEndOfNovelScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  // A row that is null or holds something other than a book gives -1, so it shows up in a
  // comparison instead of being dropped.
  static std::vector<int> Keys(UI_Page_Workroom_Novel_List* page) {
    std::vector<int> keys;
    for (const UI::CellRow& row : page->scrollView->Datas()) {
      auto book = row ? row->Data<BookMainStructure>() : nullptr;
      keys.push_back(book ? book->book_key : -1);
    }
    return keys;
  }
  // Returns the page numbers in the order asked and checks the fixed fields of each request on the
  // way. The page size of 30 is what makes 30 rows a full first page and 29 a short one. A request
  // without a page number gives "?".
  std::vector<std::string> PagesAsked(const char* path) {
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(path)) {
      EXPECT_EQ(r.Field("paginate"), "30");
      EXPECT_EQ(r.Field("block_status"), "0") << "the user's own restricted books come too";
      pages.push_back(r.Field("page").value_or("?"));
    }
    return pages;
  }
  // The shown cell of the book, laid out.
  UI::UI_ContentsUnit_Search_Book* Cell(UI_Page_Workroom_Novel_List* page, int bookKey) {
    // The frames let the scroll view lay its cells out first. Inactive children are passed over,
    // so that a hidden cell still carrying the key is not taken for the shown one. A book whose
    // row is not laid out gives null, which is why the tests use the first row.
    host().RunFrames(2);
    platform::GameObject* content = page->scrollView->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      if (!content->child(i)->activeSelf()) continue;
      auto* cell = content->child(i)->GetComponent<UI::UI_ContentsUnit_Search_Book>();
      if (cell && cell->bookKey == bookKey) return cell;
    }
    return nullptr;
  }
  // Drops all other requests but keeps order and repeats, so a second gathering would show as
  // further entries after the first four.
  std::vector<std::string> ChainAsked() {
    std::vector<std::string> asked;
    for (const std::string& path : PathsInOrder())
      if (path == kChapterList || path == kPaidStatus || path == kBookPage || path == kGenreList) asked.push_back(path);
    return asked;
  }

  testhost::PagedRoute pages_;
};

// ---- the lists and their pages ------------------------------------------------------------------

TEST_F(StateWorkroomNovelListTest, EachListAsksItsOwnPathAndPagesUntilAShortFirstOrAnEmptyLaterPage) {
  // After 30 and then 0 rows, the first end asks page 2 and the empty answer closes the list, so
  // the further ends ask nothing. After 30 and 30, page 3 is asked too and closes it at 60 rows. A
  // first page of 29 is already the last one: page 2 has 30 rows waiting there, so asking it
  // wrongly would give 59.
  struct Case {
    const char* name;
    bool writing;
    int first;
    int second;
    std::vector<std::string> furtherAsked;
    size_t rows;
  };
  const Case cases[] = {
      {"in writing, 30 then an empty page", true, 30, 0, {"2"}, 30},
      {"all, 30 then an empty page", false, 30, 0, {"2"}, 30},
      {"all, 30 then 30 then empty", false, 30, 30, {"2", "3"}, 60},
      {"in writing, 29", true, 29, 30, {}, 29},
      {"all, none", false, 0, 30, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages_.Answer(1, c.first);
    pages_.Answer(2, c.second);
    pages_.Answer(3, 0);
    ForgetRequests();
    UI_Page_Workroom_Novel_List* page = OpenList(c.writing);
    ASSERT_NE(page, nullptr);
    const char* path = c.writing ? kWritingPath : kAllPath;
    EXPECT_EQ(PagesAsked(path), std::vector<std::string>{"1"});
    // The other list's path must stay silent, or a screen that asked both would pass.
    EXPECT_TRUE(RequestsTo(c.writing ? kAllPath : kWritingPath).empty());
    EXPECT_EQ(page->topBar->txtTitle->text, TxtMgr::Get(c.writing ? "MyWritingBook" : "MyTotalBook"));
    EXPECT_EQ(page->objEmpty->activeSelf(), c.first == 0);
    EXPECT_EQ(page->textEmpty->text, TxtMgr::Get("Alert_World_No_Books"));
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    ForgetRequests();
    // Four ends are more than the longest case needs, which is two, so the spare ones prove that a
    // finished list asks no more.
    for (int i = 0; i < 4; ++i) ReachEnd(page);
    EXPECT_EQ(PagesAsked(path), c.furtherAsked);
    EXPECT_EQ(page->scrollView->Datas().size(), c.rows);
    EXPECT_TRUE(page->IsEndOfNovelData());
    if (c.first > 0) {
      EXPECT_EQ(Keys(page).front(), kRealBook);
      auto first = page->scrollView->Datas().front()->Data<BookMainStructure>();
      // The served JSON has no such field, so this mark comes from the client.
      EXPECT_TRUE(first->isFromWorkroom);
      EXPECT_EQ(first->book_nm, "나의 소설 3003 🌙");
    }
    Close();
  }
}

// The served book does carry a writer's name in nick_nm, so the label is hidden by the cell's own
// layout for this list and not for want of a text.
TEST_F(StateWorkroomNovelListTest, ACellShowsTheBookWithItsEditButtonAndWithoutTheWriter) {
  pages_.Answer(1, 3);
  UI_Page_Workroom_Novel_List* page = OpenList(true);
  ASSERT_NE(page, nullptr);
  UI::UI_ContentsUnit_Search_Book* cell = Cell(page, kRealBook);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->textTitle->text, "나의 소설 3003 🌙");
  EXPECT_TRUE(cell->btnEdit->gameObject().activeSelf());
  EXPECT_FALSE(cell->textWriterName->gameObject().activeSelf());
  EXPECT_FALSE(cell->textDescribe->gameObject().activeSelf());
  EXPECT_FALSE(cell->imgLevel->gameObject().activeSelf());
  Close();
}

// The page number must not stay advanced after a failure. With 30 rows in, the end asks page 2,
// which fails, and the number returns to 1. The next end therefore asks 2 again and not 3, and its
// 4 rows make 34, the last with key 204.
TEST_F(StateWorkroomNovelListTest, AFailedFurtherPageIsAskedAgainUnderItsOwnNumber) {
  struct Case {
    const char* name;
    bool writing;
    bool unreadable;
  };
  const Case cases[] = {
      {"in writing, refused", true, false}, {"all, refused", false, false}, {"all, unreadable", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char* path = c.writing ? kWritingPath : kAllPath;
    pages_.Answer(1, 30);
    pages_.Refuse(2, 9);
    UI_Page_Workroom_Novel_List* page = OpenList(c.writing);
    ASSERT_NE(page, nullptr);
    ForgetRequests();
    // Set only after the list is open, because a fault covers the whole path and would spoil the
    // first page as well.
    if (c.unreadable) server().SetFault(path, Unreadable());
    ReachEnd(page);
    EXPECT_EQ(page->scrollView->Datas().size(), 30u);
    EXPECT_FALSE(page->IsCommunicating());
    EXPECT_FALSE(page->IsEndOfNovelData());
    EXPECT_EQ(page->CurNovelPage(), 1) << "the page number went back";
    server().ClearFaults();
    pages_.Answer(2, 4);
    ReachEnd(page);
    EXPECT_EQ(PagesAsked(path), (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(page->scrollView->Datas().size(), 34u);
    EXPECT_EQ(Keys(page).back(), 204);
    Close();
  }
}

TEST_F(StateWorkroomNovelListTest, TwoEndsWhileAPageIsOutAskItOnce) {
  pages_.Answer(1, 30);
  pages_.Answer(2, 3);
  UI_Page_Workroom_Novel_List* page = OpenList(false);
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  server().SetFault(kAllPath, Holding());
  page->OnReachEndOfNovelScroll();
  // The second end has to come while the first request is really out, so its arrival is awaited.
  // One request must then bring 3 rows, 33 in all.
  ASSERT_TRUE(WaitForRequest(kAllPath));
  page->OnReachEndOfNovelScroll();
  EXPECT_TRUE(page->IsCommunicating());
  server().ClearFaults();
  server().ReleaseHeld(kAllPath);
  ASSERT_TRUE(WaitForQuietWire("the page"));
  EXPECT_EQ(PagesAsked(kAllPath), std::vector<std::string>{"2"});
  EXPECT_EQ(page->scrollView->Datas().size(), 33u);
  Close();
}

// A failed first page still leaves a usable screen: the page is shown without rows, and its back
// button leads out.
TEST_F(StateWorkroomNovelListTest, ARefusedOrUnreadableFirstPageShowsTheUnfilledPageThatBackLeaves) {
  for (bool unreadable : {false, true}) {
    SCOPED_TRACE(unreadable ? "unreadable" : "refused");
    pages_.Answer(1, 30);
    server().SetFault(kWritingPath, unreadable ? Unreadable() : Refusing(500));
    UI_Page_Workroom_Novel_List* page = OpenList(true);
    ASSERT_NE(page, nullptr);
    // The path answers again from here, so the missing request further down is the page's own
    // decision and not the effect of a fault.
    server().ClearFaults();
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    EXPECT_TRUE(page->scrollView->Datas().empty());
    ForgetRequests();
    ReachEnd(page);
    EXPECT_TRUE(RequestsTo(kWritingPath).empty()) << "no further page of a list never filled";
    ASSERT_EQ(host().Tap(&page->topBar->btnBack->gameObject()), platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(StateWorkroomNovelListTest, AScreenLeftWhileItsPageIsOutTakesNoAnswer) {
  pages_.Answer(1, 30);
  pages_.Answer(2, 30);
  UI_Page_Workroom_Novel_List* page = OpenList(false);
  ASSERT_NE(page, nullptr);
  server().SetFault(kAllPath, Holding());
  page->OnReachEndOfNovelScroll();
  // Waits until the server itself holds the request. Leaving earlier could end the screen before
  // anything was sent, and no late answer would follow.
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kAllPath) == 1; }, "the held page"));
  // The requests run one at a time: the screen goes first, then its page's answer comes.
  gm().PopAllStateAsync();
  ASSERT_TRUE(RunUntil([&] { return gm().FindState<StateWorkroomNovelList>(true) == nullptr; }, "the screen gone"));
  server().ClearFaults();
  server().ReleaseHeld(kAllPath);
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(WaitForQuietWire("the late answer"));
  host().RunFor(0.5);
  EXPECT_EQ(CurrentStateName(), "StateMain");
  // The late answer must neither change the current state nor bring the list's page back.
  EXPECT_EQ(gm().GetUILoaded<UI_Page_Workroom_Novel_List>(), nullptr);
}

// ---- a book and its edit ------------------------------------------------------------------------

TEST_F(StateWorkroomNovelListTest, ABookOpensItsPageOnceForTwoTapsAndARefusedPageOpensNothing) {
  pages_.Answer(1, 2);
  UI_Page_Workroom_Novel_List* page = OpenList(true);
  ASSERT_NE(page, nullptr);
  UI::UI_ContentsUnit_Search_Book* cell = Cell(page, kRealBook);
  ASSERT_NE(cell, nullptr);

  ForgetRequests();
  server().SetFault(kBookPage, Refusing(5));
  // The refused tap comes first on purpose: the same cell must take a tap again afterwards, so a
  // latch that stayed closed after a failure would make the next part fail.
  cell->btnCell->OnPointerClick();
  ASSERT_TRUE(WaitForQuietWire("the refused page"));
  host().RunFor(0.3);
  EXPECT_EQ(CurrentStateName(), "StateWorkroomNovelList");
  server().ClearFaults();

  ForgetRequests();
  cell->btnCell->OnPointerClick();
  cell->btnCell->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateNovel"));
  const auto asked = RequestsTo(kBookPage);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Field("book_key"), std::to_string(kRealBook));
  Close();
}

// Cuts the chain at each of four steps with two kinds of bad answer, eight runs over the same
// cell. A cut at index 2 must leave exactly the first three paths asked. Since the button is
// tapped anew in each run, a failure has to let the next tap through.
TEST_F(StateWorkroomNovelListTest, TheEditChainStopsAtTheFirstBadAnswerWithNothingShown) {
  const std::vector<std::string> chain = {kChapterList, kPaidStatus, kBookPage, kGenreList};
  const struct {
    const char* name;
    backend::Fault fault;
  } answers[] = {{"refused", Refusing(7)}, {"unreadable", Unreadable()}};
  pages_.Answer(1, 2);
  UI_Page_Workroom_Novel_List* page = OpenList(false);
  ASSERT_NE(page, nullptr);
  UI::UI_ContentsUnit_Search_Book* cell = Cell(page, kRealBook);
  ASSERT_NE(cell, nullptr);
  for (const auto& answer : answers)
    for (size_t cut = 0; cut < chain.size(); ++cut) {
      SCOPED_TRACE(std::string(answer.name) + " at " + chain[cut]);
      server().SetFault(chain[cut], answer.fault);
      ForgetRequests();
      cell->btnEdit->OnPointerClick();
      // Waiting for the quiet wire alone might end between two steps of the chain, so the request
      // that is to fail is awaited first.
      ASSERT_TRUE(WaitForRequest(chain[cut]));
      ASSERT_TRUE(WaitForQuietWire("the chain"));
      host().RunFor(0.3);
      EXPECT_EQ(ChainAsked(), std::vector<std::string>(chain.begin(), chain.begin() + static_cast<long>(cut) + 1));
      EXPECT_EQ(CurrentStateName(), "StateWorkroomNovelList");
      // The genre list is the same for all books and its request is not checked for a book_key.
      if (chain[cut] != kGenreList) {
        for (const auto& r : RequestsTo(chain[cut])) EXPECT_EQ(r.Field("book_key"), std::to_string(kRealBook));
      }
      server().ClearFaults();
    }
  Close();
}

TEST_F(StateWorkroomNovelListTest, TheEditChainOpensTheSettingsWithEveryFieldOnceForTwoTaps) {
  pages_.Answer(1, 2);
  UI_Page_Workroom_Novel_List* page = OpenList(true);
  ASSERT_NE(page, nullptr);
  UI::UI_ContentsUnit_Search_Book* cell = Cell(page, kRealBook);
  ASSERT_NE(cell, nullptr);
  // Put on the cell by hand, so that comparing pointers at the end shows the settings received
  // this very texture from the tapped cell.
  auto cover = std::make_shared<platform::Texture>();
  cell->imgCover->texture = cover;

  // The expected values are asked from the backend directly, over the same paths the chain uses.
  // The requests are forgotten afterwards, or they would count as a part of the chain.
  const BookPage_Ack book = Call(&ReadingRequests::ReqBookPage, kRealBook);
  const ChapterList_Ack chapters = Call(&ReadingRequests::ReqChapterList, kRealBook);
  const MyBookPaidStatus_Ack paid = Call(&ServiceRequests::ReqMyBookPaidStatus_V1, kRealBook);
  const GenreList_Ack genres = Call(&BookRequests::ReqGenreList);
  ForgetRequests();
  cell->btnEdit->OnPointerClick();
  cell->btnEdit->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateEditNovel"));
  ASSERT_TRUE(WaitForQuietWire("the settings"));
  EXPECT_EQ(ChainAsked(), (std::vector<std::string>{kChapterList, kPaidStatus, kBookPage, kGenreList}))
      << "one gathering, though two taps";

  auto* settings = Current<GameState::StateEditNovel>();
  ASSERT_NE(settings, nullptr);
  const std::shared_ptr<NovelEditStateParam>& param = settings->Param();
  ASSERT_NE(param, nullptr);
  ASSERT_NE(param->senderState.lock(), nullptr);
  EXPECT_EQ(param->senderState.lock()->GameState(), EGameState::WorkroomNovelList);
  EXPECT_EQ(param->novelInfo.book.book_key, kRealBook);
  EXPECT_EQ(param->novelInfo.book.book_nm, book.book.book_nm);
  EXPECT_EQ(param->book_status.book_status, paid.book.book_status);
  EXPECT_EQ(param->book_status.paid_chapter, paid.book.paid_chapter);
  // The sizes are asserted and not just expected, because the loop below indexes both lists.
  ASSERT_EQ(param->chapterList.size(), chapters.chapter.size());
  for (size_t i = 0; i < chapters.chapter.size(); ++i)
    EXPECT_EQ(param->chapterList[i].chapter_key, chapters.chapter[i].chapter_key);
  EXPECT_EQ(param->genreInfos.size(), genres.genrelist.size());
  // genreInfos takes the whole genre list, while genreList has three slots, compared here with
  // what GenreSlots makes of the book's tags.
  EXPECT_EQ(param->genreList.size(), 3u);
  const std::vector<GenreInfo> slots = GameState::StateEditNovel::GenreSlots(book.tag, genres.genrelist);
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(param->genreList[i].tag_genre_key, slots[i].tag_genre_key);
  EXPECT_EQ(param->coverImage, cover);
  Close();
}

// Follows the refresh mark through its life. The list stands at 35 rows on page 2, and the message
// marks it while the settings cover it. On return it asks page 1 once, shows 30 rows, clears the
// mark and counts from 1 again, so the next end asks page 2.
TEST_F(StateWorkroomNovelListTest, ASavedEditBringsPageOneBackAndTheNextEndAsksPageTwo) {
  pages_.Answer(1, 30);
  pages_.Answer(2, 5);
  UI_Page_Workroom_Novel_List* page = OpenList(true);
  ASSERT_NE(page, nullptr);
  ReachEnd(page);
  ASSERT_EQ(page->scrollView->Datas().size(), 35u);
  ASSERT_EQ(page->CurNovelPage(), 2);

  UI::UI_ContentsUnit_Search_Book* cell = Cell(page, kRealBook);
  ASSERT_NE(cell, nullptr);
  cell->btnEdit->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateEditNovel"));
  ASSERT_TRUE(WaitForQuietWire("the settings"));
  // What an edit over the settings sends once its change is saved.
  gm().SendMessage(RefreshMessage(eRefreshType::BookEdit), true);
  EXPECT_TRUE(gm().FindState<StateWorkroomNovelList>(true)->NeedRefresh());
  pages_.Answer(1, 30);
  ForgetRequests();
  Current<GameState::StateEditNovel>()->OnClickBack();
  ASSERT_TRUE(WaitForState("StateWorkroomNovelList"));
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  page = List();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(PagesAsked(kWritingPath), std::vector<std::string>{"1"});
  EXPECT_EQ(page->scrollView->Datas().size(), 30u);
  EXPECT_EQ(page->CurNovelPage(), 1);
  EXPECT_FALSE(Current<StateWorkroomNovelList>()->NeedRefresh());
  ForgetRequests();
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(kWritingPath), std::vector<std::string>{"2"});
  EXPECT_EQ(page->scrollView->Datas().size(), 35u);

  // Back from the settings without a saved edit shows the list as it was.
  cell = Cell(page, kRealBook);
  ASSERT_NE(cell, nullptr);
  cell->btnEdit->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateEditNovel"));
  ASSERT_TRUE(WaitForQuietWire("the settings"));
  ForgetRequests();
  Current<GameState::StateEditNovel>()->OnClickBack();
  ASSERT_TRUE(WaitForState("StateWorkroomNovelList"));
  ASSERT_TRUE(WaitForQuietWire("the resume"));
  // Without the message there is no mark, so coming back asks nothing and both loaded pages stay:
  // 30 + 5 rows.
  EXPECT_TRUE(RequestsTo(kWritingPath).empty());
  EXPECT_EQ(List()->scrollView->Datas().size(), 35u);
  Close();
}

TEST_F(StateWorkroomNovelListTest, BackLeavesWithItsCmdAndTheBackKeyAlike) {
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "back key" : "back button");
    pages_.Answer(1, 1);
    UI_Page_Workroom_Novel_List* page = OpenList(true);
    ASSERT_NE(page, nullptr);
    // The key's way is taken by calling Back on the state, the other by a real tap on the top bar.
    // Both have to end on the main screen.
    if (key)
      Current<StateWorkroomNovelList>()->Back();
    else
      ASSERT_EQ(host().Tap(&page->topBar->btnBack->gameObject()), platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

}  // namespace
