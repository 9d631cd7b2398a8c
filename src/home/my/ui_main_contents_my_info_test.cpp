/*
 * Boots the app against a test server, drives one My tab by taps, scrolls and direct calls, and
 * checks the rows held, the requests sent and the state reached. Each test goes through Make
 * first, which also clears the request log, so the counts cover only what the test itself caused.
 * SelectTab, ScrollToEnd and DeleteBookmark act and then wait for the wire to go quiet; DataRows,
 * Placeholders and BookmarkListShape read the result from the list's own rows. Tests that need
 * special replies add their route after Make and before the list's first load.
 */
#include "home/my/ui_main_contents_my_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "kit/main/ui_contents_my_info.h"
#include "kit/reading/my_info_cell_data.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "reading/state_chapter_viewer.h"
#include "reading/state_novel.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace testhost {
namespace {

using Json = nlohmann::json;
using UI::MyInfoCellData;
using UI::UI_Main_Contents_My_Info;

// These indices also pick the entry in tabContents, so List and Rect take them directly.
constexpr int kRecent = UI_Main_Contents_My_Info::TAB_INDEX_RECENT_NOVEL;
constexpr int kBookmark = UI_Main_Contents_My_Info::TAB_INDEX_BOOKMARK;
constexpr int kFavorite = UI_Main_Contents_My_Info::TAB_INDEX_FAVORITE;
constexpr const char* kFavoritePath = "/api/mybookfavoritelist";
constexpr const char* kBookmarkBooksPath = "/api/mybookmarkbooklist";
// Part of the object path of the taps inside the tab, so BuildUnder and those paths must use the
// same name.
constexpr const char* kTabName = "TestMyInfo";

// A missing field gives -1, which matches no page or size expected here; text that is not a number
// makes std::stoi throw.
int IntField(const backend::RecordedRequest& r, const char* name) {
  std::optional<std::string> v = r.Field(name);
  return v ? std::stoi(*v) : -1;
}

// `total` books served in pages as the backend pages them; a page listed in failOnce answers err -1 the first time.
backend::Backend::RouteHandler PagedBooks(const char* listKey, int total, std::shared_ptr<std::vector<int>> failOnce) {
  // Captured by value because the handler runs long after PagedBooks has returned. failOnce is
  // shared, so an entry erased by one request stays erased for the next.
  return [listKey, total, failOnce](const backend::RecordedRequest& r) {
    const int page = IntField(r, "page"), size = IntField(r, "paginate");
    Json body;
    if (failOnce) {
      auto it = std::find(failOnce->begin(), failOnce->end(), page);
      if (it != failOnce->end()) {
        // Only the entry found is erased, so a page listed twice would be refused twice.
        failOnce->erase(it);
        body["result"] = {{"err", -1}, {"msg", "잠시 후 다시 시도해 주세요."}};
        // The refusal travels in the body's err with HTTP status 200, so it takes the path of an
        // answered request and not that of a failed connection.
        return backend::Reply{200, body.dump()};
      }
    }
    body["result"] = {{"err", 0}, {"msg", "success"}};
    // last_page rounds up: 31 books at 30 a page give (31 + 29) / 30 = 2.
    Json list = {{"total", total}, {"last_page", (total + size - 1) / size}, {"data", Json::array()}};
    // With 31 books, page 2 runs from i = 30 to 30 and holds only book 8030; page 3 would start at
    // 60, so its data stays an empty array and the reply still counts as a success.
    for (int i = (page - 1) * size; i < total && i < page * size; ++i)
      list["data"].push_back({{"book_key", 8000 + i}, {"book_nm", "책 " + std::to_string(i + 1)}, {"nick_nm", "작가"}});
    body[listKey] = list;
    return backend::Reply{200, body.dump()};
  };
}

// Holds the tab under test and the steps the tests share. Make may be called repeatedly in one
// test, once per case; it boots again and points tab_ at the new tab.
class MyInfoTest : public FeatureFixture {
 protected:
  // Signs in (or not), and builds a My tab of its own on the page panel, as the main page would.
  UI_Main_Contents_My_Info* Make(Who who = Who::SampleUser, bool nativeAds = false) {
    Boot(who, WithPreference("Tutorial", 1));
    // Set before the tab is built, so that building, initialising and loading all see the same ad
    // setting.
    SetNativeAds(nativeAds);
    tab_ = UI_Main_Contents_My_Info::BuildUnder(host().Find("UICanvas/PagePanel"), kTabName);
    tab_->Initialize(&gm());
    // The frame comes before the log is cleared, so that requests from booting and from the tab's
    // first frame are not counted.
    host().RunFrames(1);
    ForgetRequests();
    return tab_;
  }

  // The index is not checked and must be 0 to 2; tab_ must be set.
  UI::InfinityScrollView& List(int index) { return *tab_->tabContents[static_cast<size_t>(index)].scrollView; }
  platform::LoopScrollRect& Rect(int index) { return *List(index).RecyclingScrollRect(); }

  // Frames until the wire has stayed quiet for a while.
  void RunQuiet() {
    // A reply can lead to another request some frames later, so one idle check would end too soon.
    // The count falls back to 0 whenever an exchange is in flight and has to climb to kQuietFrames
    // without a break.
    int quiet = 0;
    RunUntil(
        [&] {
          quiet = host().ExchangesInFlight() == 0 ? quiet + 1 : 0;
          return quiet >= kQuietFrames;
        },
        "the requests to end");
  }
  // Calls the handler of the tab bars directly, so no bar has to be on screen. A list loads only
  // when its NeedRefresh flag is set: bookmarks and favourites start with it set, recent reads do
  // not, so tests of that list set it first or run SetAllTabContentsImpl.
  void SelectTab(int index) {
    tab_->OnClickTab(index, tab_->TabIndex, nullptr);
    RunQuiet();
  }

  // The rows after the placeholders.
  std::vector<std::shared_ptr<MyInfoCellData>> DataRows(int index) {
    std::vector<std::shared_ptr<MyInfoCellData>> rows;
    for (const UI::CellRow& row : List(index).Datas()) {
      // The list holds rows by their base type; a row of another type casts to null and is left
      // out along with the placeholders. The shared pointers returned keep their rows alive after
      // the list changes.
      auto r = std::dynamic_pointer_cast<MyInfoCellData>(row);
      if (r && !r->IsPlaceholder()) rows.push_back(r);
    }
    return rows;
  }
  // Counts whatever DataRows leaves out: fixed rows, ad rows and the empty notice.
  int Placeholders(int index) { return static_cast<int>(List(index).Datas().size() - DataRows(index).size()); }
  // Which rows of the bookmark list are book rows ("B6101") and bookmark rows ("M6101").
  std::vector<std::string> BookmarkListShape() {
    // The number is the book's key in both kinds of row, so a book with two bookmarks unfolded
    // reads "B6101", "M6101", "M6101".
    std::vector<std::string> shape;
    for (const auto& r : DataRows(kBookmark))
      shape.push_back((r->bookmarkData ? "M" : "B") + std::to_string(r->bookKey));
    return shape;
  }

  // Scrolls to the top and back to the last row, so that the last row comes in anew.
  void ScrollToEnd(int index) {
    Rect(index).ScrollToCell(0, 0);
    host().RunFrames(2);
    // totalCount includes the placeholders, so the last cell is not the number of data rows.
    // Bringing that row in is what asks for the next page; the closing RunQuiet lets the answer
    // arrive before the caller counts rows.
    Rect(index).ScrollToCell(Rect(index).totalCount - 1, 0);
    host().RunFrames(2);
    RunQuiet();
  }

  // A row's object is named after its key: Book_ with the book key, Bookmark_ with the bookmark
  // key.
  bool TapRow(const std::string& row, const std::string& button) {
    return Tap(std::string("UICanvas/PagePanel/") + kTabName + "/ListBookmark/Content/" + row + "/" + button);
  }
  // The delete button opens a confirmation popup, which gets two frames to appear before Yes is
  // tapped. The wait at the end matters because the tab lets only one deletion out at a time. A
  // failed ASSERT here leaves this helper, not the calling test.
  void DeleteBookmark(int bookmarkKey) {
    ASSERT_TRUE(TapRow("Bookmark_" + std::to_string(bookmarkKey), "ObjBookmark/BtnDelete"));
    host().RunFrames(2);
    ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnYes"));
    RunQuiet();
  }
  // A folded book has no bookmark rows, so the result is empty until the book is unfolded. The
  // keys are copies, which lets a caller delete bookmarks while walking them.
  std::vector<int> BookmarkKeysOf(int bookKey) {
    std::vector<int> keys;
    for (const auto& r : DataRows(kBookmark))
      if (r->bookmarkData && r->bookKey == bookKey) keys.push_back(r->bookmarkData->bookmark_key);
    return keys;
  }

  // Not owned here; the tab's game object belongs to the scene. The helpers use it without a null
  // check.
  UI_Main_Contents_My_Info* tab_ = nullptr;
};

// Two books share a row: page 1 brings 30 books in 15 rows, page 2 one book in a 16th. The short
// page 2 does not end the paging; the empty page 3 does.
TEST_F(MyInfoTest, ThirtyOneFavouritesMakeFifteenRowsThenOneThenPagingStops) {
  Make();
  server().AddRoute("POST", kFavoritePath, PagedBooks("bookfavorite", 31, nullptr));
  SelectTab(kFavorite);
  ASSERT_EQ(DataRows(kFavorite).size(), 15u);
  EXPECT_EQ(Placeholders(kFavorite), 3) << "the profile block, the tab bar and the top margin";
  EXPECT_TRUE(DataRows(kFavorite)[14]->bookPairData->data2.has_value());

  ScrollToEnd(kFavorite);
  ASSERT_EQ(DataRows(kFavorite).size(), 16u);
  EXPECT_FALSE(DataRows(kFavorite)[15]->bookPairData->data2.has_value()) << "book 31 alone in its row";
  ScrollToEnd(kFavorite);
  EXPECT_TRUE(tab_->IsEndOfFavoriteData()) << "page 3 came back empty";
  // One more visit to the end, which must send nothing: the count below stays at 3.
  ScrollToEnd(kFavorite);

  std::vector<backend::RecordedRequest> sent = RequestsTo(kFavoritePath);
  ASSERT_EQ(sent.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(IntField(sent[static_cast<size_t>(i)], "page"), i + 1);
    EXPECT_EQ(IntField(sent[static_cast<size_t>(i)], "paginate"), 30);
  }
  EXPECT_EQ(DataRows(kFavorite).size(), 16u);
}

TEST_F(MyInfoTest, AShortFirstPageNeverPagesAndRecentReadsAreNeverPaged) {
  struct Case {
    const char* name;
    int tab;
    const char* path;
    size_t rows;
  };
  // The sample reader has 3 recent reads and 5 favourites: 2 and 3 rows of two.
  const Case cases[] = {
      {"recent", kRecent, "/api/mybookreadtop10", 2},
      {"favourites", kFavorite, kFavoritePath, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make();
    // The recent list starts with its flag clear and would not load without this. It does not
    // affect the favourites case, where only the list shown is loaded.
    tab_->NeedRefresh_RecentNovels = true;
    SelectTab(c.tab);
    EXPECT_EQ(DataRows(c.tab).size(), c.rows);
    ScrollToEnd(c.tab);
    ScrollToEnd(c.tab);
    // The one request is the first load; neither visit to the end adds another.
    EXPECT_EQ(RequestsTo(c.path).size(), 1u);
  }
}

TEST_F(MyInfoTest, UnfoldingInsertsTheBookmarksAfterTheirBookAndFoldingRemovesThem) {
  Make();
  SelectTab(kBookmark);
  ASSERT_EQ(BookmarkListShape(), (std::vector<std::string>{"B6101", "B6102"}));
  EXPECT_EQ(Placeholders(kBookmark), 2) << "the profile block and the tab bar";

  ASSERT_TRUE(TapRow("Book_6102", "ObjBook/BtnBook"));
  RunQuiet();
  EXPECT_EQ(BookmarkListShape(), (std::vector<std::string>{"B6101", "B6102", "M6102"}));
  // 6101 is unfolded second although it comes first, which shows that its bookmarks go in right
  // after their own book and not at the end of the list.
  ASSERT_TRUE(TapRow("Book_6101", "ObjBook/BtnBook"));
  RunQuiet();
  EXPECT_EQ(BookmarkListShape(), (std::vector<std::string>{"B6101", "M6101", "M6101", "B6102", "M6102"}));
  std::vector<backend::RecordedRequest> asked = RequestsTo("/api/mybookmarklist");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Field("book_key"), "6101");

  // The same button folds a book that is already unfolded; the other book stays open.
  ASSERT_TRUE(TapRow("Book_6101", "ObjBook/BtnBook"));
  RunQuiet();
  EXPECT_EQ(BookmarkListShape(), (std::vector<std::string>{"B6101", "B6102", "M6102"}));
  EXPECT_EQ(RequestsTo("/api/mybookmarklist").size(), 2u) << "folding asks nothing";
}

TEST_F(MyInfoTest, DeletingEveryBookmarkLeavesTheEmptyNoticeWithAdRowsOnlyWhenAdsAreOn) {
  for (bool ads : {false, true}) {
    SCOPED_TRACE(ads ? "native ads on" : "native ads off");
    Make(Who::SampleUser, ads);
    SelectTab(kBookmark);
    const UI_Main_Contents_My_Info::sTabContents& tc = tab_->tabContents[kBookmark];
    // Two fixed rows, plus the banner and blank rows when ads are on.
    EXPECT_EQ(Placeholders(kBookmark), ads ? 4 : 2);

    for (int book : {6101, 6102}) {
      ASSERT_TRUE(TapRow("Book_" + std::to_string(book), "ObjBook/BtnBook"));
      RunQuiet();
      // The sample reader has two bookmarks in 6101 and one in 6102, hence three delete requests
      // in all. Removing a book's last bookmark takes its book row along.
      for (int key : BookmarkKeysOf(book)) DeleteBookmark(key);
      if (book == 6101) {
        EXPECT_EQ(BookmarkListShape(), (std::vector<std::string>{"B6102"})) << "its book row went too";
      }
    }
    EXPECT_TRUE(DataRows(kBookmark).empty());
    EXPECT_EQ(Placeholders(kBookmark), ads ? 5 : 3) << "the fixed rows, the ad rows and the notice";
    EXPECT_EQ(RequestsTo("/api/mybookmarkdelete").size(), 3u);
    // The fixed rows and the notice are at the top of a recycling list, so it is scrolled there
    // before their objects are checked.
    Rect(kBookmark).ScrollToCell(0, 0);
    host().RunFrames(2);
    EXPECT_TRUE(tab_->objEmpty_Bookmark->activeInHierarchy());
    EXPECT_EQ(tab_->textEmpty_Bookmark->text, TxtMgr::Get("Noti_No_BookMark"));
    EXPECT_EQ(tc.objAdBanner->activeInHierarchy(), ads);
    EXPECT_EQ(tc.objAdBlank->activeInHierarchy(), ads);
  }
}

TEST_F(MyInfoTest, AFailedPageIsAskedAgainAtTheNextEndOfTheList) {
  struct Case {
    const char* name;
    int tab;
    const char* path;
    const char* listKey;
  };
  const Case cases[] = {
      {"favourites", kFavorite, kFavoritePath, "bookfavorite"},
      {"bookmarks", kBookmark, kBookmarkBooksPath, "booklist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make();
    // std::vector{2} is a list holding the number 2, not two elements: only page 2 is refused, and
    // only once. With 40 books that page has ten to bring when it is asked again.
    server().AddRoute("POST", c.path, PagedBooks(c.listKey, 40, std::make_shared<std::vector<int>>(std::vector{2})));
    SelectTab(c.tab);
    // Kept as a number because it differs by case: 30 books fill 15 rows of favourites but 30 rows
    // of the bookmark list.
    const size_t firstPage = DataRows(c.tab).size();
    ScrollToEnd(c.tab);
    EXPECT_EQ(DataRows(c.tab).size(), firstPage) << "the refused page adds nothing";
    ScrollToEnd(c.tab);
    EXPECT_GT(DataRows(c.tab).size(), firstPage);
    std::vector<backend::RecordedRequest> sent = RequestsTo(c.path);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(IntField(sent[1], "page"), 2);
    EXPECT_EQ(IntField(sent[2], "page"), 2) << "the same page again, not the one after";
  }
}

TEST_F(MyInfoTest, TheFirstLoadSendsTheRecentReadsOnlyForASignedInReader) {
  for (Who who : {Who::Guest, Who::SampleUser}) {
    SCOPED_TRACE(who == Who::Guest ? "guest" : "signed in");
    Make(who);
    // The routine runs on the host, as it is the main state and not the tab that runs it in the
    // app. The flag returned turns true when it ends, which must happen for a guest too, although
    // nothing is sent.
    std::shared_ptr<const bool> done = host().StartOnHost(tab_->SetAllTabContentsImpl());
    ASSERT_TRUE(RunUntil([&] { return *done; }, "the first load"));
    RunQuiet();
    const std::vector<std::string> paths = PathsInOrder();
    if (who == Who::Guest) {
      EXPECT_TRUE(paths.empty());
    } else {
      // The bookmark and favourite flags are set as well, but those lists wait until they are
      // selected.
      EXPECT_EQ(paths, std::vector<std::string>{"/api/mybookreadtop10"});
      EXPECT_EQ(DataRows(kRecent).size(), 2u);
    }
    EXPECT_EQ(tab_->TabIndex, kRecent);
  }
}

TEST_F(MyInfoTest, AListHiddenWhileItLoadsLoadsAgainWhenItShows) {
  Make();
  // Hidden in the frame its request went out: the load ends with the view, and its answer reaches nothing.
  tab_->OnClickTab(kFavorite, kRecent, nullptr);
  // No frame may run between the click and this line, or the answer could arrive before the tab is
  // hidden.
  tab_->gameObject().SetActive(false);
  RunQuiet();
  EXPECT_TRUE(DataRows(kFavorite).empty());
  // The flag has to be set at this point, since it is what makes the list load when the tab shows
  // again.
  EXPECT_TRUE(tab_->NeedRefresh_Favorite);
  tab_->gameObject().SetActive(true);
  RunQuiet();
  EXPECT_EQ(DataRows(kFavorite).size(), 3u);
  // The request cut off did go out, so it counts beside the one sent on showing.
  EXPECT_EQ(RequestsTo(kFavoritePath).size(), 2u);
}

TEST_F(MyInfoTest, APageAnsweredAfterTheTabIsGoneReachesNothing) {
  Make();
  server().AddRoute("POST", kFavoritePath, PagedBooks("bookfavorite", 40, nullptr));
  SelectTab(kFavorite);
  // Set only after page 1 has arrived, so the delay falls on page 2.
  server().SetFault(kFavoritePath, backend::Fault{backend::Fault::Delay, 200, "", 0.2, 1});
  // Scrolls by hand instead of through ScrollToEnd, whose wait would let page 2 arrive before the
  // tab is destroyed.
  Rect(kFavorite).ScrollToCell(Rect(kFavorite).totalCount - 1, 0);
  host().RunFrames(2);
  // The page number has moved on while the reply is still out, so it tells which page was asked
  // for, not which has arrived.
  ASSERT_EQ(tab_->CurFavoritePage(), 2) << "page 2 is out";
  platform::GameObject::Destroy(&tab_->gameObject());
  tab_ = nullptr;
  RunQuiet();
  EXPECT_EQ(RequestsTo(kFavoritePath).size(), 2u);
  EXPECT_EQ(CurrentStateName(), "StateMain");
}

TEST_F(MyInfoTest, TheStickyTabBarShowsOnceTheProfileBlockHasScrolledAwayAndSwitchesLists) {
  Make();
  // Thirty books make 15 rows below the three placeholders, enough to scroll the profile block out
  // of sight.
  server().AddRoute("POST", kFavoritePath, PagedBooks("bookfavorite", 30, nullptr));
  SelectTab(kFavorite);
  platform::GameObject& sticky = tab_->tabBar->gameObject();
  Rect(kFavorite).ScrollToCell(0, 0);
  host().RunFrames(2);
  EXPECT_FALSE(sticky.activeSelf()) << "the profile block is at the top";
  // Cells 0 to 2 are placeholders, so cell 6 is the fourth row of books.
  Rect(kFavorite).ScrollToCell(6, 0);
  host().RunFrames(2);
  EXPECT_TRUE(sticky.activeSelf());
  EXPECT_EQ(tab_->tabBar->TabIndex(), kFavorite) << "selected while it was hidden";
  EXPECT_TRUE(tab_->tabBar->onOfftabs[kFavorite].objOn->activeSelf());
  Rect(kFavorite).ScrollToCell(0, 0);
  host().RunFrames(2);
  EXPECT_FALSE(sticky.activeSelf());

  // The sticky bar was hidden again by the scroll to the top and must be showing to be tapped.
  Rect(kFavorite).ScrollToCell(6, 0);
  host().RunFrames(2);
  ASSERT_TRUE(Tap(std::string("UICanvas/PagePanel/") + kTabName + "/StickyTabBar/Tab_1"));
  RunQuiet();
  EXPECT_EQ(tab_->TabIndex, kBookmark);
  EXPECT_TRUE(List(kBookmark).gameObject().activeSelf());
  EXPECT_FALSE(List(kFavorite).gameObject().activeSelf());
  EXPECT_EQ(BookmarkListShape(), (std::vector<std::string>{"B6101", "B6102"}));
  for (const auto& tc : tab_->tabContents) EXPECT_EQ(tc.tabBar->TabIndex(), kBookmark) << "every tab bar follows";
  EXPECT_TRUE(tab_->tabContents[kBookmark].tabBar->onOfftabs[kBookmark].objOn->activeSelf());
}

TEST_F(MyInfoTest, TheProfileBlocksEditButtonOpensTheProfileEditor) {
  Make();
  // The profile block tapped below is a fixed row of the recent list, so the list is loaded first
  // to give that row its place.
  tab_->NeedRefresh_RecentNovels = true;
  SelectTab(kRecent);
  ASSERT_TRUE(
      Tap(std::string("UICanvas/PagePanel/") + kTabName + "/ListRecent/Content/ContentsMyInfo/ObjProfile/BtnEdit"));
  EXPECT_TRUE(WaitForState("StateMyInfoEdit"));
}

TEST_F(MyInfoTest, AReaderWithoutReadsSeesTheNoticeAndTheAdRowsOnlyWithNativeAds) {
  for (bool ads : {false, true}) {
    SCOPED_TRACE(ads ? "native ads on" : "native ads off");
    Make(Who::SampleUser, ads);
    server().AddRoute("POST", "/api/mybookreadtop10", [](const backend::RecordedRequest&) {
      return backend::Reply{200, R"({"result":{"err":0,"msg":"success"},"booklist":[]})"};
    });
    std::shared_ptr<const bool> done = host().StartOnHost(tab_->SetAllTabContentsImpl());
    ASSERT_TRUE(RunUntil([&] { return *done; }, "the first load"));
    host().RunFrames(2);
    const UI_Main_Contents_My_Info::sTabContents& tc = tab_->tabContents[kRecent];
    EXPECT_TRUE(DataRows(kRecent).empty());
    // Three fixed rows and the notice make 4; the two ad rows make 6.
    EXPECT_EQ(Placeholders(kRecent), ads ? 6 : 4);
    EXPECT_TRUE(tab_->objEmpty_Recent->activeInHierarchy());
    EXPECT_EQ(tab_->textEmpty_Recent->text, TxtMgr::Get("Noti_No_Read"));
    EXPECT_EQ(tc.objAdBanner->activeInHierarchy(), ads);
    EXPECT_EQ(tc.objAdBlank->activeInHierarchy(), ads);
  }
}

TEST_F(MyInfoTest, ABookTapOpensItsPageOnlyWhenThePageIsThere) {
  struct Case {
    int bookKey;
    const char* opens;
  };
  // Book 1001 is a book of the reading samples; 9999 is no book at all.
  for (Case c : {Case{1001, "StateNovel"}, Case{9999, "StateMain"}}) {
    SCOPED_TRACE(c.bookKey);
    Make();
    // c is copied into the handler, which the server keeps beyond this statement. The innermost
    // braces form one book object and the pair around them makes booklist an array of one.
    server().AddRoute("POST", "/api/mybookreadtop10", [c](const backend::RecordedRequest&) {
      Json body = {{"result", {{"err", 0}, {"msg", "success"}}},
                   {"booklist", {{{"book_key", c.bookKey}, {"book_nm", "달빛 아래 서점"}}}}};
      return backend::Reply{200, body.dump()};
    });
    tab_->NeedRefresh_RecentNovels = true;
    SelectTab(kRecent);
    ASSERT_TRUE(Tap(std::string("UICanvas/PagePanel/") + kTabName +
                    "/ListRecent/Content/UI_ContentsUnit_Book_Pair/Book1/BtnBook"));
    // The tap asks for the book's page first and changes state only after the answer, so the wire
    // must go quiet before the state change is waited for.
    RunQuiet();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Field("/api/bookpage", "book_key"), std::to_string(c.bookKey));
    EXPECT_EQ(CurrentStateName(), c.opens);
    // Current gives null for the unknown book, which skips this block; the state name checked
    // above keeps it from being skipped by mistake for book 1001.
    if (auto* novel = Current<GameState::StateNovel>()) {
      auto param = std::dynamic_pointer_cast<NovelStateParam>(novel->CachedStateParam());
      ASSERT_TRUE(param);
      EXPECT_EQ(param->data.book.book_key, c.bookKey);
    }
  }
}

TEST_F(MyInfoTest, ABookmarksChapterOpensTheViewerOnThatChapter) {
  Make();
  SelectTab(kBookmark);
  ASSERT_TRUE(TapRow("Book_6102", "ObjBook/BtnBook"));
  RunQuiet();
  const std::vector<int> keys = BookmarkKeysOf(6102);
  ASSERT_EQ(keys.size(), 1u);
  ASSERT_TRUE(TapRow("Bookmark_" + std::to_string(keys[0]), "ObjBookmark/BtnChapter"));
  ASSERT_TRUE(WaitForState("StateChapterViewer"));
  auto param =
      std::dynamic_pointer_cast<PageViewStateParam>(Current<GameState::StateChapterViewer>()->CachedStateParam());
  ASSERT_TRUE(param);
  EXPECT_EQ(param->chapterKey, 610201);
  EXPECT_EQ(param->bookKey, 6102);
  // The rows are B6101, B6102, M6102, so index 1 is the book row of 6102.
  EXPECT_EQ(param->bookName, DataRows(kBookmark)[1]->bookName);
  // The viewer is opened from a bookmark without a chapter title or author name.
  EXPECT_EQ(param->chapterTitle, "");
  EXPECT_EQ(param->nickName, "");
}

TEST_F(MyInfoTest, ADeleteRefusedOrDeclinedLeavesTheRowsAsTheyWere) {
  struct Case {
    const char* name;
    const char* button;
    bool refused;
    size_t sent;
  };
  const Case cases[] = {
      {"declined", "BtnNo", false, 0},
      {"refused", "BtnYes", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make();
    // The declined case keeps the usual route, so a delete sent by mistake would succeed and show
    // up as a missing row.
    if (c.refused)
      server().AddRoute("POST", "/api/mybookmarkdelete", [](const backend::RecordedRequest&) {
        return backend::Reply{200, R"({"result":{"err":-1,"msg":"책갈피를 찾을 수 없습니다."}})"};
      });
    SelectTab(kBookmark);
    ASSERT_TRUE(TapRow("Book_6102", "ObjBook/BtnBook"));
    RunQuiet();
    // at(0) throws when the book has no bookmark rows, where an unchecked index would read past
    // the end.
    ASSERT_TRUE(TapRow("Bookmark_" + std::to_string(BookmarkKeysOf(6102).at(0)), "ObjBookmark/BtnDelete"));
    host().RunFrames(2);
    ASSERT_TRUE(Tap(std::string("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/") + c.button));
    RunQuiet();
    EXPECT_EQ(RequestsTo("/api/mybookmarkdelete").size(), c.sent);
    EXPECT_EQ(BookmarkListShape(), (std::vector<std::string>{"B6101", "B6102", "M6102"}));
  }
}

TEST_F(MyInfoTest, ShowingTheTabAgainReloadsTheCurrentListOnlyWhenItsFlagIsSet) {
  for (bool flagged : {false, true}) {
    SCOPED_TRACE(flagged ? "flag set" : "flag clear");
    Make();
    SelectTab(kBookmark);
    tab_->gameObject().SetActive(false);
    // Changed while the tab is hidden, because showing it is the moment the flag is looked at.
    tab_->NeedRefresh_Bookmark = flagged;
    tab_->NeedRefresh_Favorite = true;
    tab_->gameObject().SetActive(true);
    RunQuiet();
    // One request comes from SelectTab; a set flag adds the second.
    EXPECT_EQ(RequestsTo(kBookmarkBooksPath).size(), flagged ? 2u : 1u);
    EXPECT_TRUE(RequestsTo(kFavoritePath).empty()) << "only the list shown reloads";
    EXPECT_FALSE(tab_->NeedRefresh_Bookmark);
  }
}

TEST_F(MyInfoTest, TheProfileReachesEveryListsBlockAndARefreshShowsTheEditedIntroduction) {
  Make();
  MyUserInfo_Ack info;
  info.nick_nm = FeatureFixture::kSampleNickname;
  info.intro = "밤마다 한 편씩.";
  UserLevelStructure level;
  level.lv = 5;
  tab_->SetData(info);
  tab_->SetLevelData(level);
  // Changed before the texts are read, so the first check also shows that the blocks keep the
  // introduction from SetData until RefreshMyInfo is called.
  world().SetUserDescription("주말에만 읽어요.");
  const std::vector<std::string> before = {"밤마다 한 편씩.", "밤마다 한 편씩.", "밤마다 한 편씩."};
  std::vector<std::string> intros, levels;
  for (const auto& tc : tab_->tabContents) {
    intros.push_back(tc.contentsMyInfo->txtDescription->text);
    levels.push_back(tc.contentsMyInfo->txtLevel->text);
  }
  EXPECT_EQ(intros, before);
  EXPECT_EQ(levels, (std::vector<std::string>{"Lv.5", "Lv.5", "Lv.5"}));
  tab_->RefreshMyInfo();
  for (const auto& tc : tab_->tabContents) EXPECT_EQ(tc.contentsMyInfo->txtDescription->text, "주말에만 읽어요.");
}

}  // namespace
}  // namespace testhost
