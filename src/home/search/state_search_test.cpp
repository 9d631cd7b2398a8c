/*
 * Drives the real search page of a booted guest app against a scripted backend and checks what
 * goes out, what the lists show and which events are logged. OpenSearch comes first in each test,
 * because it sets page_, which the other helpers use without a check. Tests then act by node path
 * or directly on the page, wait until the wire is quiet, and read the recorded requests, row
 * counts and labels. Recorded requests pile up, so a test forgets them just before the step whose
 * requests it counts. Replies that must differ from the backend's own are set by Answer or
 * SetFault before the search that meets them.
 */
#include "home/search/state_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "home/search/ui_contents_unit_recommend_tag.h"
#include "home/search/ui_page_search.h"
#include "home/tags/ui_popup_tag_list.h"
#include "kit/reading/ui_contents_unit_search_book.h"
#include "platform/device/analytics.h"
#include "platform/scene/input/native_input_field.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "testing/feature_fixture.h"

namespace {

using Tab = UI::UI_Page_Search::eSearchTab;

// A script walks the page by these nodes: the input "InputSearch" (tap, then type), "BtnSearch", the tabs
// "TabBar/Tab_0" to "TabBar/Tab_3" (World, Book, Writer, Tag), the first tag "ScrollTag/Content/
// UI_ContentsUnit_Search_Tag/BtnCell"; on the popup "UICanvas/PopupPanel/UI_Popup_TagList/Scroll/Content/
// UI_ContentsUnit_Worldlist/BtnMain" opens a world and ".../UI_Popup_TagList/TopUI/BtnClose" closes it.
constexpr const char* kPage = "UICanvas/PagePanel/UI_Page_Search";
// A word the backend finds more than a page of every kind for.
constexpr const char* kWord = "용사";
// In the order one search asks the kinds. The first test compares the sent paths with this whole
// array, so the order here is part of what is checked.
const char* const kSearchPaths[] = {"/api/searchworld", "/api/searchbooklist", "/api/searchnicknm",
                                    "/api/searchtag_V1"};

// std::string counts bytes, and a Hangul syllable takes three in UTF-8, so its fill constructor
// cannot repeat one. A thousand times "가" gives 1,000 characters in 3,000 bytes.
std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

std::string Path(const std::string& rest) { return std::string(kPage) + "/" + rest; }

// A reply of one kind's list: `rows` records of the kind's fields, with last_page and total.
std::string ListReply(const char* listKey, const std::string& rowJson, int rows, int lastPage, int total, int err = 0) {
  // The comma goes before each row but the first, so 0 rows give an empty array and the JSON stays
  // valid.
  std::string data;
  for (int i = 0; i < rows; ++i) data += (i ? "," : "") + rowJson;
  return std::string(R"({"result":{"err":)") + std::to_string(err) + R"(,"msg":""},")" + listKey +
         R"(":{"last_page":)" + std::to_string(lastPage) + R"(,"total":)" + std::to_string(total) + R"(,"data":[)" +
         data + "]}}";
}

// Used only with 0 rows, for a refused search, so its fields never reach a reply body.
constexpr const char* kWorldRow = R"({"world_key":3001,"title":"용사의 여정","img_url":"","usercnt":3,"limitcnt":200})";

class SearchTest : public testhost::FeatureFixture {
 protected:
  // Returns null when the state does not open or has no page, so callers assert on it before going
  // on. Opening the page sends requests of its own for the recommended tags; they are waited for
  // and forgotten, so that a test starts with an empty record.
  UI::UI_Page_Search* OpenSearch(bool ads = false) {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    // Set before the state opens, so that the page finds the setting from its start.
    SetNativeAds(ads);
    if (!Open("StateSearch")) return nullptr;
    auto* state = Current<GameState::StateSearch>();
    page_ = state ? state->StateUI() : nullptr;
    WaitForQuietWire("the recommended tags");
    ForgetRequests();
    return page_;
  }
  // The assertion here ends only this helper, not the calling test; a failed tap is reported and
  // the test runs on.
  void Search(const std::string& text) {
    page_->inputSearchText->SetText(text);
    ASSERT_TRUE(Tap(Path("BtnSearch")));
    WaitForQuietWire("the search");
  }
  // Scrolls the tab's list to its last row, as a reader reaching its end.
  void ReachEnd(Tab tab) {
    // The tab is brought to the front first, and one frame runs before the scroll. Rows count from
    // 0, so a list of 30 scrolls to row 29; an empty list would ask for row -1, so call this only
    // for a filled one.
    page_->objTabBar->ForceClickTab(static_cast<int>(tab), true, nullptr);
    host().RunFrames(1);
    UI::InfinityScrollView* list = page_->scrolls[static_cast<size_t>(tab)];
    list->RecyclingScrollRect()->ScrollToCell(static_cast<int>(list->Datas().size()) - 1, 0);
    host().RunFrames(2);
    WaitForQuietWire("the next page");
  }
  // Keeps the order of sending and any repeats, and drops requests to other paths, so a kind asked
  // twice shows up as two entries.
  std::vector<std::string> SearchesSent() {
    std::vector<std::string> sent;
    for (const std::string& path : PathsInOrder())
      for (const char* search : kSearchPaths)
        if (path == search) sent.push_back(path);
    return sent;
  }
  std::string TabLabel(Tab tab) { return page_->objTabBar->onOfftabs[static_cast<size_t>(tab)].textName.front()->text; }
  // Collection is switched on with each call, so a test gets its events by calling this before the
  // step that logs them. The cast to a reference throws if another analytics implementation is
  // installed.
  platform::LocalAnalytics& Analytics() {
    FirebaseAgent::SetAnalyticsCollectionEnabled();
    return dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : Analytics().events) names.push_back(e.name);
    return names;
  }
  // The search-text popup, when it stands.
  UI::UI_Popup_Common_AB* TextCountPopup() {
    // The same popup class can carry other messages, so being loaded is not enough: it must be
    // active and show the text-count message.
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    if (!popup || !popup->gameObject().activeSelf()) return nullptr;
    return popup->TxtContents()->text == TxtMgr::Get("Alert_Search_Text_Count") ? popup : nullptr;
  }
  // The route keeps its own copy of the body, so the caller's string may go. The status is 200
  // even for a refusal, which travels in the body's err field.
  void Answer(const char* path, std::string body) {
    server().AddRoute("POST", path, [body](const backend::RecordedRequest&) { return backend::Reply{200, body}; });
  }

  // Not owned. It is valid only while the page is loaded, so a test that leaves the search must
  // not read it afterwards.
  UI::UI_Page_Search* page_ = nullptr;
};

// Blank text is recognised without trimming what is sent: "  \t " sends nothing, while "  용사 "
// goes out with its blanks.
TEST_F(SearchTest, ASearchSendsTheTextAsTypedToTheFourKindsInOrderAndABlankOneSendsNothing) {
  ASSERT_NE(OpenSearch(), nullptr);
  platform::LocalAnalytics& analytics = Analytics();
  struct Case {
    const char* name;
    std::string text;
    bool sent;
  };
  const Case cases[] = {
      {"nothing typed", "", false},
      {"blanks only", "  \t ", false},
      {"blanks kept", "  용사 ", true},
      {"Korean and emoji", "용사 🗡️ 파티", true},
      {"1,000 characters", Repeated("가", 1000), true},
  };
  // The cases share one opened page, so events and requests are cleared in each round before the
  // search; otherwise a blank case would see those of another round.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    analytics.events.clear();
    ForgetRequests();
    Search(c.text);
    if (!c.sent) {
      EXPECT_TRUE(SearchesSent().empty());
      EXPECT_TRUE(analytics.events.empty()) << "no search_word event";
      continue;
    }
    // Comparing the whole list proves the order and also that each kind was asked just once.
    ASSERT_EQ(SearchesSent(), std::vector<std::string>(std::begin(kSearchPaths), std::end(kSearchPaths)));
    for (const char* path : kSearchPaths) {
      SCOPED_TRACE(path);
      const std::vector<backend::RecordedRequest> sent = RequestsTo(path);
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].Field("search"), c.text);
      EXPECT_EQ(sent[0].Field("paginate"), "30");
      EXPECT_EQ(sent[0].Field("page"), "1");
    }
    // Guards the index below, since reading the first event of an empty list would be undefined.
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events[0].name, "search_word");
    EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters[1].value), c.text);
  }
}

TEST_F(SearchTest, TheKeyboardsDoneKeySearchesAsTheButtonDoes) {
  ASSERT_NE(OpenSearch(), nullptr);
  ASSERT_TRUE(Type(Path("InputSearch"), kWord));
  // Nothing taps the search button here, so the four requests can come only from this end of
  // editing.
  page_->inputSearchText->nativeInput->EndEdit(platform::EndEditReason::KeyboardDone);
  WaitForQuietWire("the search");
  EXPECT_EQ(SearchesSent().size(), 4u);
  EXPECT_EQ(Field("/api/searchworld", "search"), kWord);
  EXPECT_GT(page_->RowCount(Tab::Book), 0);
}

TEST_F(SearchTest, ResultsFillTheFourListsAndTheTabsCountThemAndTheRecommendedTagsGo) {
  ASSERT_NE(OpenSearch(), nullptr);
  ASSERT_TRUE(page_->objTagListRoot->activeSelf());
  Search(kWord);
  for (Tab tab : {Tab::World, Tab::Book, Tab::Writer, Tab::Tag}) {
    SCOPED_TRACE(static_cast<int>(tab));
    EXPECT_EQ(page_->RowCount(tab), GameState::StateSearch::REQ_ITEM_COUNT) << "no ad row with ads off";
    EXPECT_FALSE(page_->objEmpty[static_cast<size_t>(tab)]->activeSelf());
  }
  // The label counts the total the backend reports, 45, and not the 30 rows loaded so far.
  EXPECT_EQ(TabLabel(Tab::Book), TxtMgr::Get("Book_Count", 45) + ")");
  EXPECT_FALSE(page_->objTagListRoot->activeSelf());
  EXPECT_EQ(page_->SearchedText(), kWord);
}

TEST_F(SearchTest, TheCountOfATabEndsWithAPlusAbove999) {
  ASSERT_NE(OpenSearch(), nullptr);
  // The two sides of the limit: 999 ends with ")" and 1000 with "+)". Both totals need 34 pages of
  // 30, since 33 pages hold only 990, so one last_page fits both.
  const int totals[] = {999, 1000};
  for (int total : totals) {
    SCOPED_TRACE(total);
    Answer("/api/searchnicknm", ListReply("user", R"({"nick_nm":"이야기꾼","lv":3})", 30, 34, total));
    Search("이야기꾼");
    EXPECT_EQ(TabLabel(Tab::Writer), TxtMgr::Get("Writer_Count", total) + (total > 999 ? "+)" : ")"));
  }
}

// Both refusals raise the same popup, and the difference lies in the rest of the page. Code 422
// drops the whole search: the recommended tags stay and the World tab keeps its plain name. Code 7
// fails only the world kind, so the books fill, the World tab counts 0 and the page has results.
TEST_F(SearchTest, TheWorldSearchsRefusalsAreToldApartFromTheTooShortText) {
  struct Case {
    const char* name;
    int err;
    bool applied;
  };
  const Case cases[] = {{"too short a text changes nothing", 422, false},
                        {"another refusal shows the world list empty", 7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened anew for each case, so that the untouched page expected after 422 cannot be confused
    // with what another case left behind.
    ASSERT_NE(OpenSearch(), nullptr);
    Answer("/api/searchworld", ListReply("title", kWorldRow, 0, 1, 0, c.err));
    Search(kWord);
    ASSERT_NE(TextCountPopup(), nullptr) << "the popup says why";
    EXPECT_EQ(page_->objTagListRoot->activeSelf(), !c.applied);
    EXPECT_EQ(page_->RowCount(Tab::Book) > 0, c.applied);
    EXPECT_EQ(page_->objEmpty[0]->activeSelf(), c.applied);
    EXPECT_EQ(TabLabel(Tab::World), c.applied ? TxtMgr::Get("World_Count", 0) + ")" : TxtMgr::Get("World"));
    EXPECT_EQ(page_->HasResults(), c.applied);
  }
}

TEST_F(SearchTest, ARefusedOrFailedKindShowsEmptyWhileTheOthersShowTheirResults) {
  // The same outcome is wanted for both ways to fail: a refusal inside an HTTP 200 reply, and an
  // HTTP 500 without any result code.
  const backend::Fault faults[] = {
      {backend::Fault::Status, 200, R"({"result":{"err":9,"msg":""}})", 0, -1},
      {backend::Fault::Status, 500, R"({"message":"down"})", 0, -1},
  };
  for (const backend::Fault& fault : faults) {
    SCOPED_TRACE(fault.status);
    ASSERT_NE(OpenSearch(), nullptr);
    server().SetFault("/api/searchbooklist", fault);
    Search(kWord);
    EXPECT_EQ(page_->RowCount(Tab::Book), 0);
    EXPECT_TRUE(page_->objEmpty[1]->activeSelf());
    EXPECT_EQ(page_->RowCount(Tab::Writer), 30);
    EXPECT_EQ(TextCountPopup(), nullptr) << "no message for the book kind";
  }
}

TEST_F(SearchTest, EachListAsksItsNextPageForTheSearchedTextUntilItsLastPage) {
  ASSERT_NE(OpenSearch(), nullptr);
  Search(kWord);
  // Editing the input without searching again does not change what the lists page through.
  page_->inputSearchText->SetText("다른 말");
  // The first search asked page 1 of each kind; without this the count of one book request below
  // would include it.
  ForgetRequests();
  ReachEnd(Tab::Book);
  std::vector<backend::RecordedRequest> sent = RequestsTo("/api/searchbooklist");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("search"), kWord);
  EXPECT_EQ(sent[0].Field("page"), "2");
  // The 30 rows of page 1 stay and page 2 adds the remaining 15.
  EXPECT_EQ(page_->RowCount(Tab::Book), 45);
  // Page 2 was the last: its end asks nothing more.
  ForgetRequests();
  ReachEnd(Tab::Book);
  EXPECT_TRUE(RequestsTo("/api/searchbooklist").empty());
  // Only the paged list moved on.
  ReachEnd(Tab::Tag);
  // The tag list asks page 2 although the book list is already there, because each kind counts its
  // own pages.
  EXPECT_EQ(Field("/api/searchtag_V1", "page"), "2");
}

TEST_F(SearchTest, AListWhoseFirstPageIsItsLastAsksNothingAtItsEnd) {
  ASSERT_NE(OpenSearch(), nullptr);
  // The page is full, with 30 rows, yet last_page is 1. The list must therefore stop because of
  // last_page and not because a page came back short.
  Answer("/api/searchnicknm", ListReply("user", R"({"nick_nm":"용사지기","lv":3})", 30, 1, 30));
  Search(kWord);
  ForgetRequests();
  ReachEnd(Tab::Writer);
  EXPECT_TRUE(RequestsTo("/api/searchnicknm").empty());
}

TEST_F(SearchTest, AFailedNextPageIsAskedAgainAtTheNextEnd) {
  ASSERT_NE(OpenSearch(), nullptr);
  Search(kWord);
  backend::Fault refusal;
  refusal.status = 200;
  refusal.body = R"({"result":{"err":9,"msg":""}})";
  // Only the first request for page 2 is refused, so the second arrival at the end can succeed.
  refusal.times = 1;
  server().SetFault("/api/searchbooklist", refusal);
  ForgetRequests();
  ReachEnd(Tab::Book);
  EXPECT_EQ(Field("/api/searchbooklist", "page"), "2");
  // The refused page must also lower the busy flag, although it brought no rows.
  EXPECT_FALSE(page_->isNetworking);
  EXPECT_EQ(Current<GameState::StateSearch>()->currentPageBook, 1) << "the counter went back";
  EXPECT_EQ(page_->RowCount(Tab::Book), 30);
  ForgetRequests();
  // The list already stands at its end, so it is scrolled away first; the next ReachEnd is then a
  // new arrival that asks again.
  page_->scrolls[1]->RecyclingScrollRect()->ScrollToCell(0, 0);
  host().RunFrames(2);
  ReachEnd(Tab::Book);
  EXPECT_EQ(Field("/api/searchbooklist", "page"), "2");
  EXPECT_EQ(page_->RowCount(Tab::Book), 45);
}

TEST_F(SearchTest, WithNativeAdsOnEachFilledListLeadsWithItsAdRow) {
  ASSERT_NE(OpenSearch(true), nullptr);
  Search(kWord);
  // The 30 results and one ad row before them make 31. The ad row is counted as a preceding cell,
  // so it shifts the results by one.
  EXPECT_EQ(page_->RowCount(Tab::World), 31);
  EXPECT_EQ(page_->scrolls[0]->PrecedeCellCount(), 1);
  EXPECT_TRUE(page_->objAdBanners[0]->activeSelf());
}

TEST_F(SearchTest, ARecommendedTagSearchesItsNameAndShowsTheWorldTabWithItsEventsInOrder) {
  ASSERT_NE(OpenSearch(), nullptr);
  platform::LocalAnalytics& analytics = Analytics();
  analytics.events.clear();
  UI::UI_ContentsUnit_Recommend_Tag* cell = page_->tagLists.front();
  ASSERT_TRUE(cell->data.has_value()) << "the recommended tags came";
  // A copy, so the comparisons after the tap do not depend on what the search does to the cell.
  const std::string name = cell->data->tag_nm;
  EXPECT_EQ(cell->textTagName->text, "# " + name);
  EXPECT_FALSE(page_->tagLists.back()->gameObject().activeSelf()) << "cells beyond the tags are hidden";
  // Starts from the Writer tab, so that the jump to World is a real change. This move must log
  // nothing itself, as the events expected below hold a single search_tab.
  page_->objTabBar->ForceClickTab(2, false, nullptr);
  ASSERT_TRUE(Tap(Path("RecommendTags/Tag_0")));
  WaitForQuietWire("the search");
  // The exact list fixes the order: the tag's own event, then the search it starts, then the
  // change of tab.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"search_tag", "search_word", "search_tab"}));
  EXPECT_EQ(page_->inputSearchText->Text(), name);
  EXPECT_EQ(Field("/api/searchworld", "search"), name);
  EXPECT_EQ(page_->objTabBar->TabIndex(), 0);
  EXPECT_EQ(std::get<std::string>(analytics.events[2].parameters[1].value), "World");
}

TEST_F(SearchTest, ATabMovesTheListsWithoutRebuildingThem) {
  ASSERT_NE(OpenSearch(), nullptr);
  Search(kWord);
  UI::InfinityScrollView* books = page_->scrolls[1];
  // Kept from before the tab changes. Finding the same row in front afterwards shows that the list
  // was not filled again.
  const UI::CellRow first = books->Datas().front();
  ASSERT_TRUE(Tap(Path("TabBar/Tab_1")));
  EXPECT_EQ(books->gameObject().transform().anchoredPosition, page_->orgPos[1]);
  // A list that is not shown is parked at a fixed position, and the shown one returns to the
  // position the page noted for it.
  EXPECT_EQ(page_->scrolls[0]->gameObject().transform().anchoredPosition, UI::UI_Page_Search::kHiddenListPos);
  ASSERT_TRUE(Tap(Path("TabBar/Tab_0")));
  EXPECT_EQ(books->Datas().front(), first);
}

TEST_F(SearchTest, ABookByABlockedWriterHidesTheNameAndARefusedAdultBookAsksNothing) {
  ASSERT_NE(OpenSearch(), nullptr);
  Search(kWord);
  ASSERT_TRUE(Tap(Path("TabBar/Tab_1")));
  UI::InfinityScrollView* books = page_->scrolls[1];
  platform::LoopScrollRect* rect = books->RecyclingScrollRect();
  // Rows and books have the same index here because the ads are off; an ad row in front would move
  // each book down by one.
  auto cellOf = [&](int row) { return rect->CellAt(row)->GetComponent<UI::UI_ContentsUnit_Search_Book>(); };
  // The second book's writer is blocked, the third book is for adults.
  UI::UI_ContentsUnit_Search_Book* blocked = cellOf(1);
  EXPECT_EQ(blocked->textWriterName->text, TxtMgr::Get("Blocked_Nickname"));
  EXPECT_FLOAT_EQ(blocked->textWriterName->color.a, UI::UI_ContentsUnit_Search_Book::kBlockedWriterAlpha);
  // The first book's writer is not blocked, which shows that the faded colour belongs to the
  // blocked row alone.
  EXPECT_FLOAT_EQ(cellOf(0)->textWriterName->color.a, 1.f);
  UI::UI_ContentsUnit_Search_Book* adult = cellOf(2);
  EXPECT_TRUE(adult->objAdult->activeSelf());
  ForgetRequests();
  // Tapped through the cell itself, so that the third row is hit for certain.
  ASSERT_EQ(host().Tap(&adult->btnCell->gameObject()), platform::TapResult::Clicked);
  WaitForQuietWire("a book page");
  // Neither form of the book page request may go out: the adult check stops the tap before the
  // network.
  EXPECT_TRUE(RequestsTo("/api/bookpagenauth").empty());
  EXPECT_TRUE(RequestsTo("/api/bookpage").empty());
  EXPECT_NE(gm().GetUILoaded<UI::UI_Popup_Common_A>(), nullptr) << "the adult check's popup stands";
}

TEST_F(SearchTest, ATagOpensItsWorldsAndAWorldComesBackToThePopupWhereItWas) {
  ASSERT_NE(OpenSearch(), nullptr);
  Search(kWord);
  ASSERT_TRUE(Tap(Path("TabBar/Tab_3")));
  ASSERT_TRUE(Tap(Path("ScrollTag/Content/UI_ContentsUnit_Search_Tag/BtnCell")));
  UI::UI_Popup_TagList* popup = nullptr;
  // The condition also stores the popup, so the pointer is set once the wait succeeds.
  ASSERT_TRUE(RunUntil([&] { return (popup = page_->TagListPopup()) != nullptr; }, "the tag popup"));
  host().RunFor(0.5);
  const int rows = popup->RowCount();
  EXPECT_GT(rows, 0);
  EXPECT_EQ(Field("/api/maintaglist_V1", "page"), "1");
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_TagList/Scroll/Content/UI_ContentsUnit_Worldlist/BtnMain"));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  EXPECT_FALSE(popup->gameObject().activeSelf()) << "hidden under the world home";
  host().PressBack();
  ASSERT_TRUE(WaitForState("StateSearch"));
  host().RunFor(0.5);
  // The same object with the same rows shows that the popup was hidden and brought back, not built
  // again. The pointer stays usable across the world home for that reason.
  ASSERT_EQ(page_->TagListPopup(), popup);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(popup->RowCount(), rows);
  // Its close forgets it; the search page stays.
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_TagList/TopUI/BtnClose"));
  ASSERT_TRUE(RunUntil([&] { return gm().GetUILoaded<UI::UI_Popup_TagList>() == nullptr; }, "the popup to close"));
  // The page must drop its pointer as well, or it would point to a popup that is gone.
  EXPECT_EQ(page_->TagListPopup(), nullptr);
  EXPECT_EQ(CurrentStateName(), "StateSearch");
}

TEST_F(SearchTest, LeavingMidSearchEndsItAndTakesTheTagPopupAlong) {
  ASSERT_NE(OpenSearch(), nullptr);
  Search(kWord);
  ASSERT_TRUE(Tap(Path("TabBar/Tab_3")));
  ASSERT_TRUE(Tap(Path("ScrollTag/Content/UI_ContentsUnit_Search_Tag/BtnCell")));
  ASSERT_TRUE(RunUntil([&] { return page_->TagListPopup() != nullptr; }, "the tag popup"));
  page_->inputSearchText->SetText(kWord);
  // Fired on the button directly, because the tag popup stands over the page at this moment.
  page_->btnSearch->onClick().OnNext();
  // One frame starts the search, and the state is popped right after it without waiting for the
  // wire, so the search is cut off midway.
  host().RunFrames(1);
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  // Replies that still arrive now find no page. The extra second gives a late callback time to do
  // harm before the checks.
  WaitForQuietWire("the search's replies");
  host().RunFor(1);
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_TagList>(), nullptr);
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Page_Search>(), nullptr);
}

}  // namespace

namespace {

TEST_F(SearchTest, TheBackKeyClosesTheTagPopupFirstAndThenLeavesTheSearch) {
  ASSERT_NE(OpenSearch(), nullptr);
  Search(kWord);
  ASSERT_TRUE(Tap(Path("TabBar/Tab_3")));
  ASSERT_TRUE(Tap(Path("ScrollTag/Content/UI_ContentsUnit_Search_Tag/BtnCell")));
  ASSERT_TRUE(RunUntil([&] { return page_->TagListPopup() != nullptr; }, "the tag popup"));
  host().RunFor(0.5);
  host().PressBack();
  // The first press may only take the popup; the state is checked before the second press, which
  // has to leave the search.
  ASSERT_TRUE(RunUntil([&] { return gm().GetUILoaded<UI::UI_Popup_TagList>() == nullptr; }, "the popup to close"));
  EXPECT_EQ(CurrentStateName(), "StateSearch");
  EXPECT_EQ(page_->TagListPopup(), nullptr);
  host().RunFrames(2);
  host().PressBack();
  ASSERT_TRUE(WaitForState("StateMain"));
}

TEST_F(SearchTest, UnreadableRepliesShowTheirKindEmptyAndNothingBreaks) {
  ASSERT_NE(OpenSearch(), nullptr);
  backend::Fault garbage;
  garbage.kind = backend::Fault::Garbage;
  server().SetFault("/api/searchtag_V1", garbage);
  // An unreadable world reply counts as a failed kind and not as a text too short, so the other
  // results are still applied.
  server().SetFault("/api/searchworld", garbage);
  Search(kWord);
  EXPECT_EQ(page_->RowCount(Tab::Tag), 0);
  EXPECT_TRUE(page_->objEmpty[3]->activeSelf());
  EXPECT_EQ(page_->RowCount(Tab::World), 0);
  EXPECT_EQ(page_->RowCount(Tab::Book), 30) << "the readable kinds still show";
  EXPECT_EQ(CurrentStateName(), "StateSearch");
}

}  // namespace

namespace {

TEST_F(SearchTest, TheTopBarScrollsTheShownListToItsTopAndItsBackButtonLeaves) {
  ASSERT_NE(OpenSearch(), nullptr);
  Search(kWord);
  // Two different tabs, because the button has to act on the list shown and not on a fixed one.
  for (Tab tab : {Tab::World, Tab::Writer}) {
    SCOPED_TRACE(static_cast<int>(tab));
    ReachEnd(tab);
    platform::LoopScrollRect* rect = page_->scrolls[static_cast<size_t>(tab)]->RecyclingScrollRect();
    // Proves that the list really left its top; otherwise the wait below would succeed without the
    // button doing anything.
    ASSERT_GT(rect->itemTypeStart(), 0);
    ASSERT_TRUE(Tap(Path("TopBar/BtnTop")));
    // The list glides back at the bar's slow speed.
    ASSERT_TRUE(RunUntil([&] { return rect->itemTypeStart() == 0 && !rect->scrolling(); }, "the list's top", 120));
  }
  ASSERT_TRUE(Tap(Path("TopBar/BtnBack")));
  ASSERT_TRUE(WaitForState("StateMain"));
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Page_Search>(), nullptr);
}

}  // namespace
