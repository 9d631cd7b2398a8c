// A world's or a genre's novel list over real HTTP: the first page and its rows, paging to the first empty page,
// a failed page asked again, a refused or unreadable first page, the opening's analytics event, and the create
// button.
#include "writing/novels/state_novel_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/cell_data_container.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/my_info_cell_data.h"
#include "kit/reading/ui_contents_unit_book_pair.h"
#include "platform/device/analytics.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/agents/firebase_agent.h"
#include "testing/feature_fixture.h"
#include "testing/paged_route.h"
#include "writing/novels/ui_page_novel_list.h"

namespace {

using GameState::StateNovelList;
using UI::UI_Page_Novel_List;

constexpr const char* kWorldPath = "/api/worldpagehome/booklist";
constexpr const char* kGenrePath = "/api/maintaglist";
constexpr int kWorld = 1001;
constexpr int kGenre = 7;

// Boots the app against the test server with both list routes served from pages_, so a test
// scripts a page's size with Answer and a refusal with Refuse, before it opens the list. SetUp
// reads who_, which lets a derived fixture choose another user.
class StateNovelListTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(who_, WithPreference("Tutorial", 1));
    FirebaseAgent::SetAnalyticsCollectionEnabled();
    for (const char* path : {kWorldPath, kGenrePath})
      pages_.Serve(server(), path, [](int page, int count) {
        std::string data;
        for (int i = 0; i < count; ++i) {
          // The key tells the page and the place in it: the first book of page 1 is 101, the 29th
          // of page 2 is 229. Keys stay distinct as long as a page has no more than 100 books.
          const int book = page * 100 + i + 1;
          // The comma goes before every book but the first, so the array stays valid JSON, and a
          // count of 0 gives an empty one.
          data += (i ? "," : "") + std::string(R"({"book_key":)") + std::to_string(book) +
                  R"(,"book_nm":"세계의 소설 )" + std::to_string(book) + R"(","nick_nm":"루멘작가"})";
        }
        return R"({"result":{"err":0},"booklist":{"data":[)" + data + "]}}";
      });
  }
  void TearDown() override { server().Stop(); }

  static platform::LocalAnalytics& analytics() {
    // A cast to a reference throws if another analytics backend is installed, so a wrong setup
    // fails at once instead of reading no events.
    return dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  }

  std::shared_ptr<NovelListStateParam> WorldParam(bool create = false) {
    auto param = std::make_shared<NovelListStateParam>();
    param->cmd = 9;
    param->worldKey = kWorld;
    param->isShowCreateBtn = create;
    return param;
  }
  std::shared_ptr<NovelListStateParam> GenreParam(const std::string& title) {
    auto param = std::make_shared<NovelListStateParam>();
    param->cmd = 9;
    param->isGenreList = true;
    param->tag_genre_key = kGenre;
    param->title = title;
    return param;
  }
  // Opens the list the way a screen does, with the current state as sender, and waits for the
  // first page's request to end. Returns null if the state or the wire does not settle, so callers
  // assert on the result before using it.
  UI_Page_Novel_List* OpenList(std::shared_ptr<NovelListStateParam> param) {
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync("StateNovelList", param, nullptr);
    if (!WaitForState("StateNovelList") || !WaitForQuietWire("the first page")) return nullptr;
    host().RunFor(0.5);
    return Current<StateNovelList>()->uiNovelList();
  }
  // Returns to the main state so that the next case in a loop opens a new list. A failed ASSERT
  // here ends this helper only; the calling test goes on.
  void Close() {
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  // Calls the page's end-of-list handler directly instead of scrolling, choosing the one for the
  // page's kind, and waits until its request, if it made one, is done.
  void ReachEnd(UI_Page_Novel_List* page) {
    if (page->IsGenre())
      page->OnReachEndOfNovelScroll_ForGenreList();
    else
      page->OnReachEndOfNovelScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  // Each row's two book keys, 0 for an empty half.
  static std::vector<std::pair<int, int>> Pairs(UI_Page_Novel_List* page) {
    std::vector<std::pair<int, int>> pairs;
    for (const UI::CellRow& row : page->scrollView->Datas()) {
      auto r = std::dynamic_pointer_cast<UI::MyInfoCellData>(row);
      if (!r || !r->bookPairData) {
        // A row of another type or without a pair becomes {-1, -1}, which no expected list
        // contains, so the comparison fails instead of skipping the row.
        pairs.emplace_back(-1, -1);
        continue;
      }
      pairs.emplace_back(r->bookPairData->data1 ? r->bookPairData->data1->book_key : 0,
                         r->bookPairData->data2 ? r->bookPairData->data2->book_key : 0);
    }
    return pairs;
  }
  // Lists the page numbers asked on one route in order, and checks on the way that each request
  // wants 30 books. A request without a page number shows up as "?".
  std::vector<std::string> PagesAsked(const char* path) {
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(path)) {
      EXPECT_EQ(r.Field("paginate"), "30");
      pages.push_back(r.Field("page").value_or("?"));
    }
    return pages;
  }
  // The pointers lead into the analytics event list, so they are good only until that list is
  // cleared or grows.
  std::vector<const platform::LocalAnalytics::Event*> StoryListEvents() {
    std::vector<const platform::LocalAnalytics::Event*> found;
    for (const auto& e : analytics().events)
      if (e.name == "story_list") found.push_back(&e);
    return found;
  }

  Who who_ = Who::SampleUser;
  testhost::PagedRoute pages_;
};

class StateNovelListGuestTest : public StateNovelListTest {
 protected:
  // The constructor runs before SetUp, so Boot already sees the guest.
  StateNovelListGuestTest() { who_ = Who::Guest; }
};

// Each case checks one opening from the request to the screen: the route and its key, the rows,
// the bar's title and the empty notice. Five books make three rows, the last with an empty right
// half: {101, 102}, {103, 104}, {105, 0}.
TEST_F(StateNovelListTest, AWorldOrAGenreListAsksItsFirstPageAndPairsItsBooks) {
  struct Case {
    const char* name;
    bool genre;
    std::string title;
    int books;
    std::vector<std::pair<int, int>> pairs;
    std::string barTitle;
  };
  // Built inside the test body, after SetUp has booted the app, because the titles are looked up
  // through TxtMgr here.
  const Case cases[] = {
      {"a world of five books", false, "", 5, {{101, 102}, {103, 104}, {105, 0}}, TxtMgr::Get("Book")},
      {"a genre with its name", true, "판타지", 2, {{101, 102}}, "판타지"},
      {"a genre without a name", true, "", 1, {{101, 0}}, TxtMgr::Get("Book")},
      {"an empty world", false, "", 0, {}, TxtMgr::Get("Book")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages_.Answer(1, c.books);
    // Drops the requests of the boot and of earlier cases, so that the count of one below belongs
    // to this opening.
    ForgetRequests();
    UI_Page_Novel_List* page = OpenList(c.genre ? GenreParam(c.title) : WorldParam());
    ASSERT_NE(page, nullptr);
    const char* path = c.genre ? kGenrePath : kWorldPath;
    const auto asked = RequestsTo(path);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Field("page"), "1");
    EXPECT_EQ(asked[0].Field("paginate"), "30");
    if (c.genre)
      EXPECT_EQ(asked[0].Field("tagkey"), std::to_string(kGenre));
    else
      EXPECT_EQ(asked[0].Field("world_key"), std::to_string(kWorld));
    // The other kind's route must stay unasked: isGenreList picks one request, not both.
    EXPECT_TRUE(RequestsTo(c.genre ? kWorldPath : kGenrePath).empty());
    EXPECT_EQ(Pairs(page), c.pairs);
    EXPECT_EQ(page->uiTopBar->txtTitle->text, c.barTitle);
    EXPECT_EQ(page->objEmpty->activeSelf(), c.books == 0);
    EXPECT_EQ(page->textEmpty->text, TxtMgr::Get("Alert_World_No_Books"));
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    Close();
  }
}

// A page with fewer than 30 books does not end the list; only an empty answer does. Page 2 is one
// short on purpose, and page 3 is the empty one.
TEST_F(StateNovelListTest, PagingGoesOnPastAShortPageAndStopsAtTheFirstEmptyOne) {
  for (bool genre : {false, true}) {
    SCOPED_TRACE(genre ? "genre" : "world");
    pages_.Answer(1, 30);
    pages_.Answer(2, 29);
    pages_.Answer(3, 0);
    UI_Page_Novel_List* page = OpenList(genre ? GenreParam("로맨스") : WorldParam());
    ASSERT_NE(page, nullptr);
    const char* path = genre ? kGenrePath : kWorldPath;
    // Page 1 was asked by the opening; forgetting it leaves just the requests made by reaching the
    // end.
    ForgetRequests();
    // The first reach loads page 2 and the second gets the empty page 3. The last two must ask
    // nothing.
    for (int i = 0; i < 4; ++i) ReachEnd(page);
    EXPECT_EQ(PagesAsked(path), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(page->scrollView->Datas().size(), 30u) << "15 rows of page 1, 15 of page 2";
    // Page 2 has 29 books, so its fifteenth row holds the last one alone: 2 * 100 + 29 = 229, with
    // 0 for the missing half.
    EXPECT_EQ(Pairs(page).back(), std::make_pair(229, 0));
    EXPECT_TRUE(page->IsEndOfNovelData());
    Close();
  }
}

// Five books are far fewer than the 30 asked for, yet the first reach still asks page 2. That page
// is empty, so the second reach asks nothing.
TEST_F(StateNovelListTest, AShortFirstPageStillAsksTheNext) {
  pages_.Answer(1, 5);
  pages_.Answer(2, 0);
  UI_Page_Novel_List* page = OpenList(WorldParam());
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  ReachEnd(page);
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(kWorldPath), (std::vector<std::string>{"2"}));
  Close();
}

// A failure must neither count as the end of the list nor use up the page number: the next reach
// asks page 2 again, for a refusal as for a reply that cannot be parsed.
TEST_F(StateNovelListTest, AFailedFurtherPageIsAskedAgainUnderItsOwnNumber) {
  struct Case {
    const char* name;
    bool genre;
    bool unreadable;
  };
  const Case cases[] = {
      {"world, refused", false, false},
      {"genre, refused", true, false},
      {"world, unreadable", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char* path = c.genre ? kGenrePath : kWorldPath;
    pages_.Answer(1, 30);
    pages_.Refuse(2, 9);
    UI_Page_Novel_List* page = OpenList(c.genre ? GenreParam("무협") : WorldParam());
    ASSERT_NE(page, nullptr);
    ForgetRequests();
    // Here the reply comes with status 200 but a body that is not JSON, so the failure lies in
    // reading it and not in the status.
    if (c.unreadable) server().SetFault(path, {backend::Fault::Garbage, 200, "{not json", 0, 1});
    ReachEnd(page);
    EXPECT_EQ(page->scrollView->Datas().size(), 15u);
    // The failed request must not leave the page marked as communicating.
    EXPECT_FALSE(page->IsCommunicating());
    server().ClearFaults();
    pages_.Answer(2, 3);
    ReachEnd(page);
    EXPECT_EQ(PagesAsked(path), (std::vector<std::string>{"2", "2"}));
    // The second try brings three books, which make two more rows: 15 + 2 = 17.
    EXPECT_EQ(page->scrollView->Datas().size(), 17u);
    Close();
  }
}

// The first page fails in two ways, and both must end in a usable screen: visible, with the empty
// notice, and left by its own back button.
TEST_F(StateNovelListTest, ARefusedOrUnreadableFirstPageShowsTheEmptyListAndBackLeaves) {
  for (bool unreadable : {false, true}) {
    SCOPED_TRACE(unreadable ? "unreadable" : "refused");
    if (unreadable) {
      pages_.Answer(1, 4);
      server().SetFault(kWorldPath, {backend::Fault::Garbage, 200, "<html>", 0, 1});
    } else {
      pages_.Refuse(1, 500);
    }
    // Cleared in each round, so that the one event expected below is this opening's and not the
    // previous round's.
    analytics().events.clear();
    UI_Page_Novel_List* page = OpenList(WorldParam(true));
    ASSERT_NE(page, nullptr);
    server().ClearFaults();
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    EXPECT_TRUE(page->objEmpty->activeSelf());
    EXPECT_TRUE(page->scrollView->Datas().empty());
    EXPECT_EQ(StoryListEvents().size(), 1u) << "the opening is logged all the same";
    // Taps the button through the host, so the callback wired in OnLoad is what leads back to the
    // main state.
    ASSERT_EQ(host().Tap(&page->uiTopBar->btnBack->gameObject()), platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// Covers the event's parameters twice: opened from the main state, then with no sender. The first
// list is a genre without a name, so its logged title falls back to the "Book" text.
TEST_F(StateNovelListTest, TheOpeningIsLoggedOnceWithItsTitleAndSender) {
  pages_.Answer(1, 2);
  analytics().events.clear();
  ASSERT_NE(OpenList(GenreParam("")), nullptr);
  const auto events = StoryListEvents();
  ASSERT_EQ(events.size(), 1u);
  const auto& p = events[0]->parameters;
  ASSERT_EQ(p.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"user", kSampleNickname}, {"list_title", TxtMgr::Get("Book")}, {"pre_state", "Main"}, {"tab_name", "0"}};
  // Compared by position, so changing the order of the parameters in LogStoryList breaks this
  // test.
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(p[i].name, expected[i].first);
    EXPECT_EQ(std::get<std::string>(p[i].value), expected[i].second) << p[i].name;
  }
  // Only the name is checked here; the loop above leaves this fifth parameter out.
  EXPECT_EQ(p[4].name, "fm_from");
  Close();

  // Without a sender the screen it came from is unknown.
  analytics().events.clear();
  // Pushed by hand, since OpenList would fill in the current state as sender.
  auto param = WorldParam();
  gm().PushStateAsync("StateNovelList", param, nullptr);
  ASSERT_TRUE(WaitForState("StateNovelList") && WaitForQuietWire("the first page"));
  const auto alone = StoryListEvents();
  ASSERT_EQ(alone.size(), 1u);
  // A world param built here has no title, and the event logs that empty title rather than the
  // text shown in the bar.
  EXPECT_EQ(std::get<std::string>(alone[0]->parameters[1].value), "");
  EXPECT_EQ(std::get<std::string>(alone[0]->parameters[2].value), "");
  EXPECT_EQ(std::get<std::string>(alone[0]->parameters[3].value), "");
  Close();
}

// Follows the resume that has to rebuild its page: the list asks page 1 once more and fills the
// new page, while isResumeState keeps the opening from being logged again.
TEST_F(StateNovelListTest, ComingBackAfterThePageWentLoadsPageOneAgainWithoutASecondEvent) {
  pages_.Answer(1, 3);
  auto param = GenreParam("판타지");
  ASSERT_NE(OpenList(param), nullptr);
  // Stays usable while the other screen is on top, because the list's state is still on the stack
  // below it.
  auto* state = Current<StateNovelList>();
  // Another screen over it, then the list's page goes while it is hidden.
  gm().PushStateAsync("StateWorldRequestList", std::make_shared<LoadStateParam>(), nullptr);
  ASSERT_TRUE(WaitForState("StateWorldRequestList"));
  if (state->uiNovelList()) gm().DestroyUI(state->uiNovelList());
  host().RunFrames(1);
  // Everything before the return is dropped, requests and events alike, so the checks below see
  // the reload alone.
  ForgetRequests();
  analytics().events.clear();
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateNovelList"));
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  EXPECT_EQ(PagesAsked(kGenrePath), (std::vector<std::string>{"1"}));
  ASSERT_NE(Current<StateNovelList>()->uiNovelList(), nullptr);
  // Three books again make two rows, so the new page was filled and not merely shown.
  EXPECT_EQ(Current<StateNovelList>()->uiNovelList()->scrollView->Datas().size(), 2u);
  EXPECT_TRUE(StoryListEvents().empty());
  Close();
}

// The third case sets the create flag on a genre list: OnLoad does not pass the flag on for
// genres, so the button must stay hidden there.
TEST_F(StateNovelListTest, OnlyAWorldListAskedForItShowsTheCreateButtonAboveTheListsEnd) {
  struct Case {
    const char* name;
    bool genre;
    bool create;
  };
  const Case cases[] = {{"world, asked", false, true}, {"world, not asked", false, false}, {"genre", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages_.Answer(1, 4);
    auto param = c.genre ? GenreParam("판타지") : WorldParam(c.create);
    // GenreParam leaves the flag false, so it is set here for both kinds.
    param->isShowCreateBtn = c.create;
    UI_Page_Novel_List* page = OpenList(param);
    ASSERT_NE(page, nullptr);
    const bool shown = c.create && !c.genre;
    EXPECT_EQ(page->btnCreate->gameObject().activeSelf(), shown);
    // The 80 of bottom padding goes with the button: a list without it has none.
    EXPECT_EQ(page->scrollView->RecyclingScrollRect()->padding.bottom, shown ? 80.f : 0.f);
    EXPECT_EQ(page->textCreateStoryBtn->text, TxtMgr::Get("Btn_Make_Story"));
    Close();
  }
}

// The first tap holds bookLatch_ until the answer is in, so the second one, made before any frame
// runs, must send nothing. The refusal then has to leave the list as the current state.
TEST_F(StateNovelListTest, TwoTapsOnABookAskItsPageOnceAndARefusedPageOpensNothing) {
  pages_.Answer(1, 2);
  UI_Page_Novel_List* page = OpenList(WorldParam());
  ASSERT_NE(page, nullptr);
  host().RunFrames(2);
  UI::UI_ContentsUnit_Book_Pair* pair = nullptr;
  platform::GameObject* content = page->scrollView->RecyclingScrollRect()->content();
  // Takes the first active row, as the content may also hold inactive children.
  for (size_t i = 0; i < content->childCount() && !pair; ++i)
    if (content->child(i)->activeSelf()) pair = content->child(i)->GetComponent<UI::UI_ContentsUnit_Book_Pair>();
  ASSERT_NE(pair, nullptr);
  ForgetRequests();
  // The status is 200 but the result carries an error, so this goes through the err check in the
  // answer callback and not through the error callback.
  server().SetFault("/api/bookpage", {backend::Fault::Status, 200, R"({"result":{"err":5}})", 0, -1});
  pair->bookLeft->BtnMain()->OnPointerClick();
  pair->bookLeft->BtnMain()->OnPointerClick();
  ASSERT_TRUE(WaitForQuietWire("the book's page"));
  const auto asked = RequestsTo("/api/bookpage");
  ASSERT_EQ(asked.size(), 1u);
  // The left half of the first row is the first book of page 1, hence 101.
  EXPECT_EQ(asked[0].Field("book_key"), "101");
  // Gives a wrongly pushed state time to appear before the current one is checked.
  host().RunFor(0.3);
  EXPECT_EQ(CurrentStateName(), "StateNovelList");
  server().ClearFaults();
  Close();
}

// The sample user gets a question in a popup instead of the wizard, and the list stays the current
// state beneath it.
TEST_F(StateNovelListTest, AReaderIsOfferedTheWriterRegistrationByTheCreateButton) {
  pages_.Answer(1, 1);
  UI_Page_Novel_List* page = OpenList(WorldParam(true));
  ASSERT_NE(page, nullptr);
  page->btnCreate->OnPointerClick();
  // Waits for the popup to be both loaded and visible, since loaded alone does not mean shown.
  ASSERT_TRUE(RunUntil(
      [&] {
        return gm().GetUILoaded<UI::UI_Popup_Common_AB>() != nullptr &&
               gm().GetUILoaded<UI::UI_Popup_Common_AB>()->gameObject().activeInHierarchy();
      },
      "the writer question"));
  EXPECT_EQ(CurrentStateName(), "StateNovelList");
}

// A guest can read both kinds of list, and the genre request must carry no token field at all.
// Pressing the create button leads a guest to the login state.
TEST_F(StateNovelListGuestTest, AGuestListsAGenreWithoutATokenAndSignsInByTheCreateButton) {
  pages_.Answer(1, 3);
  ASSERT_NE(OpenList(GenreParam("판타지")), nullptr);
  const auto asked = RequestsTo(kGenrePath);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(asked[0].Field("token").has_value());
  Close();
  UI_Page_Novel_List* page = OpenList(WorldParam(true));
  ASSERT_NE(page, nullptr);
  // The three books of page 1 make two rows, so the world list is filled for a guest as well.
  EXPECT_EQ(page->scrollView->Datas().size(), 2u);
  page->btnCreate->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateLogin"));
}

}  // namespace

// The lists as the library answers them, over the backend's own routes.
class StateNovelListLibraryTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }
  void TearDown() override { server().Stop(); }
};

// Follows a tap from the row's data to the opened novel, for the left and the right half of a row
// and for both kinds of list.
TEST_F(StateNovelListLibraryTest, ATappedBookOfAWorldOrAGenreOpensItsPage) {
  struct Case {
    const char* name;
    bool genre;
    bool second;
  };
  const Case cases[] = {{"a world's first book", false, false},
                        {"a world's second book", false, true},
                        {"a genre's first book", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto param = std::make_shared<NovelListStateParam>();
    param->cmd = 9;
    // Both keys are set in every case; isGenreList alone decides which of them the load uses.
    param->worldKey = 301;
    param->isGenreList = c.genre;
    param->tag_genre_key = 2;
    param->title = "판타지";
    gm().PushStateAsync("StateNovelList", param, nullptr);
    ASSERT_TRUE(WaitForState("StateNovelList") && WaitForQuietWire("the first page"));
    host().RunFor(0.5);
    UI_Page_Novel_List* page = Current<StateNovelList>()->uiNovelList();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->scrollView->Datas().size(), 15u) << "30 books of the library, two to a row";
    UI::UI_ContentsUnit_Book_Pair* pair = nullptr;
    platform::GameObject* content = page->scrollView->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount() && !pair; ++i)
      if (content->child(i)->activeSelf()) pair = content->child(i)->GetComponent<UI::UI_ContentsUnit_Book_Pair>();
    ASSERT_NE(pair, nullptr);
    // Widget and data must be picked by the same flag: bookRight shows data2, bookLeft shows
    // data1.
    const UI::UI_ContentsUnit_Book_Vertical& slot = c.second ? *pair->bookRight : *pair->bookLeft;
    auto row = std::dynamic_pointer_cast<UI::MyInfoCellData>(page->scrollView->Datas()[0]);
    ASSERT_TRUE(row && row->bookPairData);
    const std::optional<BookStructure>& book = c.second ? row->bookPairData->data2 : row->bookPairData->data1;
    ASSERT_TRUE(book.has_value());
    // Makes sure the slot on screen shows the book taken from the data, so that the key checked
    // after the tap is the right one.
    ASSERT_EQ(slot.txtTitle->text, book->book_nm);
    ForgetRequests();
    ASSERT_EQ(host().Tap(&slot.BtnMain()->gameObject()), platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForState("StateNovel"));
    ASSERT_TRUE(WaitForQuietWire("the book's page"));
    const auto asked = RequestsTo("/api/bookpage");
    // Still one request after the novel has opened: its state is given the answer in
    // NovelStateParam and does not ask for the page again.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Field("book_key"), std::to_string(book->book_key));
    // Clears the novel and the list from the stack, so that the next case starts from the main
    // state.
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}
