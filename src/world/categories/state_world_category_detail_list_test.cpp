/*
 * Drives the screen in a test host against a test server: a test opens the list, presses the
 * page's controls or calls its handlers, then compares the page's records with the requests the
 * server recorded. Lists come from the sample world or from ScriptList, which answers by page and
 * sort. Open has to succeed first, since most helpers read the page of the screen in front.
 * ForgetRequests marks where counting starts, so it stands between the preparation and the action
 * under test. Tests that loop over cases return to StateMain after each one, so each case gets a
 * new screen.
 */
#include "world/categories/state_world_category_detail_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/states/state_messages.h"
#include "backend/api/world_api.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "kit/world/world_add_category_comment_message.h"
#include "kit/world/world_category_changed_like_message.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/manage_world_category_detail_state_param.h"
#include "services/world/world.h"
#include "services/world/world_building_edit_state_param.h"
#include "testing/feature_fixture.h"
#include "world/categories/state_world_category_comment.h"
#include "world/categories/ui_page_world_category_detail_list.h"
#include "world/categories/world_comment_state_param.h"

namespace {

using backend::RecordedRequest;
using backend::Reply;
using GameState::StateWorldCategoryDetailList;
using testhost::Replying;
using UI::UI_Page_World_Category_Detail_List;

constexpr const char* kList = "/api/worldpagehome/itemlistdetail_V2";
// Guests read the list here instead, so a route set by ScriptList does not reach them.
constexpr const char* kGuestList = "/api/worldpagehome/itemlistdetail_nauth";
constexpr const char* kLike = "/api/worldpagehome/likeclick";
constexpr const char* kOrder = "/api/worldpagehome/itemdetailsortupdate";
constexpr const char* kAdd = "/api/worldpagehome/itemdetailadd";

// A sample world whose owner is the sample account with user key 10031 ("은빛여우"); its first category holds
// two sample pages (24 and 11 likes, oldest first).
constexpr int kWorld = 1002;
constexpr int kCategory = 10021;
constexpr int kFirstPage = 1002101;
constexpr int kSecondPage = 1002102;
constexpr const char* kOwnerNick = "은빛여우";
constexpr int kOwnerUserKey = 10031;

// One page record of a scripted list; keys count from 500.
std::string PageJson(int n) {
  // The key is 500 + n, so a test names a row by its number: n = 1 gives 501 and n = 101 gives
  // 601, well apart from the sample pages' keys.
  return R"({"world_list_key":)" + std::to_string(kCategory) + R"(,"world_list_detail_key":)" +
         std::to_string(500 + n) + R"(,"user_key":10031,"nick_nm":"은빛여우","lv":3,"title":"페이지 )" +
         std::to_string(n) +
         R"(","content":"본문","position_info":"","intro":"","nbti":"","img_url":"",)"
         R"("like_cnt":1,"comment_cnt":0,"block_type":0,"world_block_type":0,"user_block_type":0,)"
         R"("like_status":0,"catalog_key":1,"create_dt":"2026-12-01 10:00:00","original_type":0,"world_lv":1,)"
         R"("isReported":false,"editMode":false,"body_type":""})";
}

// A list answer of `count` records, numbered from first.
std::string ListJson(int count, int first = 1) {
  std::string rows;
  // The comma goes ahead of each record but the first; a count of 0 gives an empty array, which is
  // how a test scripts a page past the end.
  for (int i = 0; i < count; ++i) rows += (i ? "," : "") + PageJson(first + i);
  // last_page and total stay 2 and 60 whatever the count. The end of the list is told by the
  // number of records: 29 of them end it although last_page says 2.
  return R"({"result":{"err":0,"msg":"success"},"world_detail":{"last_page":2,"total":60,"data":[)" + rows +
         R"(]},"autotype":1})";
}

// ScriptList sends this with status 200 like a good list, so only err tells the refusal, and there
// is no world_detail in it.
std::string ErrJson(int err) { return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":"refused"}})"; }

class StateWorldCategoryDetailListTest : public testhost::FeatureFixture {
 public:
  // Signs in as the sample world's owner: accounts made first take the user keys below the owner's.
  void BootAsOwner() {
    Start(Who::Guest, WithPreference("Tutorial", 1));
    // Seeds one filler after another until one holds key 10030, so that the account seeded next
    // gets 10031. The assertion inside also bounds the loop: a filler at 10031 or above fails the
    // test instead of running on.
    for (int n = 0;; ++n) {
      backend::Account filler;
      filler.nickname = "채움" + std::to_string(n);
      server().SeedAccount(filler);
      std::optional<backend::Account> made = server().FindAccount(filler.nickname);
      ASSERT_TRUE(made && made->userKey < kOwnerUserKey) << "the owner's key is taken";
      if (made->userKey == kOwnerUserKey - 1) break;
    }
    backend::Account owner;
    owner.nickname = kOwnerNick;
    server().SeedAccount(owner);
    // The sample world belongs to this key, so with another one the server would refuse the
    // owner's requests in the tests that follow.
    ASSERT_EQ(server().FindAccount(kOwnerNick)->userKey, kOwnerUserKey);
    std::optional<int> result;
    world().Login(kOwnerNick, [&result](int r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the owner's sign-in"));
    ASSERT_EQ(*result, 0);
    // The wire has to be quiet before ForgetRequests, or a late request of the sign-in would be
    // counted as the test's.
    ASSERT_TRUE(WaitForQuietWire("the sign-in's requests"));
    ASSERT_TRUE(GoToMain());
    ForgetRequests();
  }
  void BootAs(Who who) { Boot(who, WithPreference("Tutorial", 1)); }

  // The role is only what the opener claims; the server judges by the account signed in. A test
  // may thus pass Owner for a user who owns nothing and see the refusal.
  static std::shared_ptr<WorldCategoryDetailStateParam> Param(eWorldRole role, int listKey = kCategory,
                                                              int categoryKey = 1) {
    auto param = std::make_shared<WorldCategoryDetailStateParam>();
    param->worldListKey = listKey;
    param->categoryName = "세계관";
    param->worldRole = role;
    param->categoryKey = categoryKey;
    param->worldKey = kWorld;
    param->worldTitle = "해무의 도시";
    param->cmd = GameState::AbstractGameState::STOP_TWEENING;
    return param;
  }

  UI_Page_World_Category_Detail_List* Open(std::shared_ptr<WorldCategoryDetailStateParam> param) {
    // Forgotten before the push, so RequestsTo after Open holds the requests of the opening
    // itself, the first page included.
    ForgetRequests();
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync<StateWorldCategoryDetailList>(param);
    // Gives null instead of asserting, because a fatal gtest assertion needs a function that
    // returns void; the tests assert on the result.
    if (!WaitForState("StateWorldCategoryDetailList")) return nullptr;
    Settle();
    WaitForQuietWire("the list's first page");
    return Page();
  }
  StateWorldCategoryDetailList* Screen() { return Current<StateWorldCategoryDetailList>(); }
  UI_Page_World_Category_Detail_List* Page() { return Screen() ? Screen()->uiPageDetail() : nullptr; }

  // Routes the signed-in list through a handler of the test's, by page and sort.
  void ScriptList(std::function<std::string(int page, int sort)> answer) {
    server().AddRoute("POST", kList, [answer = std::move(answer)](const RecordedRequest& r) {
      return Reply{200,
                   answer(std::stoi(r.Field("page").value_or("1")), std::stoi(r.Field("sort_type").value_or("0")))};
    });
  }

  // Reads Page() without a null test, as do the helpers below that use the list, so a page must be
  // open. Blank rows are not among the records.
  std::vector<int> Keys() {
    std::vector<int> keys;
    for (const WorldCategoryDetailStructure& r : Page()->Records()) keys.push_back(r.world_list_detail_key);
    return keys;
  }
  // Rows without a record ahead of the first record.
  int LeadingBlankRows() {
    int blank = 0;
    for (const UI::CellRow& row : Page()->scrollView->Datas()) {
      if (row->Data<WorldCategoryDetailStructure>()) break;
      ++blank;
    }
    return blank;
  }
  // Calls the page's handler directly, without scrolling, so it can be repeated to show whether
  // the list still asks for more.
  void EndOfList() {
    Page()->OnReachEndOfScroll();
    WaitForQuietWire("a further page");
  }
  // A card holding the row's record of that page, as the list's cards hand it to the page's callbacks.
  UI::UI_ContentsUnit_World_Detail_Info* CardOf(int key) {
    for (const UI::CellRow& row : Page()->scrollView->Datas()) {
      auto record = row->Data<WorldCategoryDetailStructure>();
      if (!record || record->world_list_detail_key != key) continue;
      cards_.push_back(UI::UI_ContentsUnit_World_Detail_Info::BuildTemplate());
      auto* card = cards_.back()->GetComponent<UI::UI_ContentsUnit_World_Detail_Info>();
      card->SetData(record);
      return card;
    }
    return nullptr;
  }
  // The card the list shows for that page, the list scrolled to its top first; null when none shows it.
  UI::UI_ContentsUnit_World_Detail_Info* ShownCard(int key) {
    // A recycling list has cells only for rows near the view, so a record far down may have no
    // card even though it is in the list.
    Page()->scrollView->RecyclingScrollRect()->RefillCells(0);
    host().RunFrames(2);
    platform::GameObject* content = Page()->scrollView->RecyclingScrollRect()->content();
    for (size_t i = 0; content && i < content->childCount(); ++i) {
      auto* card = content->child(i)->GetComponent<UI::UI_ContentsUnit_World_Detail_Info>();
      // An inactive cell could still bear the key of a row it showed earlier, so it does not count
      // as shown.
      if (card && content->child(i)->activeSelf() && card->world_list_detail_key == key) return card;
    }
    return nullptr;
  }
  // Gives a copy of the record, so a test has to ask again after each action to see the change.
  std::optional<WorldCategoryDetailStructure> RecordOf(int key) {
    for (const WorldCategoryDetailStructure& r : Page()->Records())
      if (r.world_list_detail_key == key) return r;
    return std::nullopt;
  }
  UI::UI_Popup_Common_A* ShownNotice() {
    // A popup can be loaded and yet hidden, so being active in the hierarchy decides.
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // Closes the shown notice as its confirm button does.
  void CloseNotice() {
    UI::UI_Popup_Common_A* popup = ShownNotice();
    ASSERT_NE(popup, nullptr);
    // Moved out before Hide, so the handler can run to its end whatever Hide, or a popup opened
    // from within it, does to onResult.
    std::function<void(UI::ePopupResult)> handler = std::move(popup->onResult);
    popup->Hide();
    if (handler) handler(UI::ePopupResult::Confirm);
    Settle();
  }
  // Order mode entered by the menu and its notice closed.
  void EnterOrderMode() {
    // Menu entry 0 starts order editing. It works on the first tab only; on the other two the same
    // entry brings a notice and the mode stays off.
    Page()->OnClickModalMenu(0);
    Settle();
    CloseNotice();
    ASSERT_TRUE(Page()->isModifyOrderMode);
  }
  void Complete() {
    // This is what sends the order. A refusal leaves the page in order mode, so the tests look at
    // isModifyOrderMode afterwards rather than take the mode as left.
    Page()->DeactiveEditMode();
    WaitForQuietWire("the order's save");
    Settle();
  }
  // A page the signed-in user writes into the category; the test fails when it is refused.
  void AddPage(const std::string& title) {
    // Starts at -1, so an answer that never came is not mistaken for err 0. It is shared because
    // the routine may still be running when a failed wait ends this function.
    auto added = std::make_shared<int>(-1);
    // Takes everything as parameters, which are copied into the coroutine's frame; captures would
    // live in the lambda and end with this function.
    auto send = [](std::shared_ptr<int> err, std::string t) -> platform::Routine {
      const auto answer = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldItemDetailAdd, kCategory, t,
                                                                   std::string("본문"), std::string(), std::string());
      if (answer.ok()) *err = answer.reply->result.err;
    };
    std::shared_ptr<const bool> done = host().StartOnHost(send(added, title));
    ASSERT_TRUE(RunUntil([&] { return *done; }, "a page's writing"));
    ASSERT_EQ(*added, 0);
  }
  // Asks the server past the page, so it tells the stored order and not the shown one. The request
  // lands among the recorded ones for kList, so counts have to be taken before the call or
  // forgotten after it.
  std::vector<int> StoredOrder(int sort = 1) {
    auto keys = std::make_shared<std::vector<int>>();
    auto send = [](std::shared_ptr<std::vector<int>> into, int sortType) -> platform::Routine {
      const auto answer = co_await HttpConnector::Instance().Await(
          &WorldRequests::ReqWorldCategoryDetailList_V2, kCategory, static_cast<eListSortType>(sortType), 1, 30);
      // A failed answer leaves the keys empty, and the caller's comparison then fails.
      if (!answer.ok()) co_return;
      for (const auto& r : answer.reply->world_detail.data) into->push_back(r.world_list_detail_key);
    };
    std::shared_ptr<const bool> done = host().StartOnHost(send(keys, sort));
    // Not an assertion, since this function returns a value; after a timeout the keys gathered so
    // far, possibly none, are returned.
    EXPECT_TRUE(RunUntil([&] { return *done; }, "a reread of the list"));
    return *keys;
  }

  std::vector<std::unique_ptr<platform::GameObject>> cards_;
};

// ---- first page, paging, ad rows --------------------------------------------------------------

TEST_F(StateWorldCategoryDetailListTest, AFullFirstPageAsksOneMoreAndAnEmptyPageEndsTheList) {
  struct Case {
    const char* name;
    int firstPage;
    int secondPage;
    int expectedSecondAsks;  // requests for page 2 after two ends of the list
    int expectedRows;
  };
  BootAs(Who::SampleUser);
  // 29 records are fewer than a page of 30, so page 2 is never asked. With 30 it is asked once: an
  // empty answer leaves 30 rows, one record makes 31, and either ends the list.
  for (const Case& c : {Case{"29: no further page", 29, 0, 0, 29}, Case{"30 then empty", 30, 0, 1, 30},
                        Case{"30 then 1", 30, 1, 1, 31}}) {
    SCOPED_TRACE(c.name);
    ScriptList([c](int page, int) {
      // Page 2 is numbered from 30 * (2 - 1) + 1 = 31, so its keys start at 531 and repeat none of
      // page 1.
      return ListJson(page == 1 ? c.firstPage : page == 2 ? c.secondPage : 0, 30 * (page - 1) + 1);
    });
    ASSERT_NE(Open(Param(eWorldRole::Creator)), nullptr);
    auto first = RequestsTo(kList);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Field("page"), "1");
    EXPECT_EQ(first[0].Field("paginate"), "30");
    EXPECT_EQ(first[0].Field("sort_type"), "1");
    EXPECT_EQ(first[0].Field("world_list_key"), std::to_string(kCategory));
    // Counts the records received, not the total of 60 the answer names.
    EXPECT_EQ(Page()->totalDataLength, c.firstPage);
    EndOfList();
    // The second end shows that a short or empty page 2 has closed the list; otherwise it would
    // ask again.
    EndOfList();
    int secondAsks = 0;
    for (const auto& r : RequestsTo(kList)) secondAsks += r.Field("page") == "2" ? 1 : 0;
    EXPECT_EQ(secondAsks, c.expectedSecondAsks);
    EXPECT_EQ(static_cast<int>(Keys().size()), c.expectedRows);
    EXPECT_TRUE(Page()->pager.IsEndOfData());
    // The one blank row leads the records however many pages were added.
    EXPECT_EQ(LeadingBlankRows(), 1);
    // The next case needs a screen of its own, with the paging started afresh.
    Screen()->Back();
    ASSERT_TRUE(WaitForState("StateMain"));
    Settle();
  }
}

TEST_F(StateWorldCategoryDetailListTest, NativeAdsAddABlankRowAndTheOrderStillStartsAtOne) {
  BootAs(Who::SampleUser);
  for (bool ads : {false, true}) {
    SCOPED_TRACE(ads ? "ads" : "no ads");
    SetNativeAds(ads);
    ScriptList([](int page, int) { return ListJson(page == 1 ? 3 : 0); });
    ASSERT_NE(Open(Param(eWorldRole::Owner)), nullptr);
    // The first record is row 1 without ads and row 2 with them, so the row indexes below are
    // taken from LeadingBlankRows and not written as constants.
    EXPECT_EQ(LeadingBlankRows(), ads ? 2 : 1);
    EXPECT_EQ(Page()->objAdBanner->activeSelf(), ads);
    // The first record offers no up button, the blank rows ahead of it notwithstanding.
    EnterOrderMode();
    Page()->OnClickEditOrderSelect(LeadingBlankRows());
    UI::UI_ContentsUnit_World_Detail_Info* first = ShownCard(501);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->btnMoveUp->gameObject().activeSelf());
    EXPECT_TRUE(first->btnMoveDown->gameObject().activeSelf());
    // Given the row of the first record, the move has to change nothing; the row above it is blank
    // and must not trade places with it.
    Page()->OnClickMoveUp(LeadingBlankRows());
    EXPECT_EQ(Keys(), (std::vector<int>{501, 502, 503})) << "no record moves above the blank rows";
    // sort counts records from 1, not rows: with ads 501 sits in row 2 and is still sent as 1.
    EXPECT_EQ(UI_Page_World_Category_Detail_List::SortUpdateJson(Page()->Records()),
              R"([{"world_list_detail_key":501,"sort":1},{"world_list_detail_key":502,"sort":2},)"
              R"({"world_list_detail_key":503,"sort":3}])");
    Screen()->Back();
    ASSERT_TRUE(WaitForState("StateMain"));
    Settle();
  }
}

TEST_F(StateWorldCategoryDetailListTest, AFailedFurtherPageIsAskedAgainAtTheNextEnd) {
  BootAs(Who::SampleUser);
  // The number of refusals left. The first request for page 2 finds 1 and is refused, the second
  // finds 0 and gets 5 records; page 1 does not use it up, because the page is tested first. It is
  // shared with the handler the server keeps.
  auto refusePage2 = std::make_shared<int>(1);
  ScriptList([refusePage2](int page, int) {
    if (page == 2 && (*refusePage2)-- > 0) return ErrJson(7);
    return ListJson(page == 1 ? 30 : page == 2 ? 5 : 0, 30 * (page - 1) + 1);
  });
  ASSERT_NE(Open(Param(eWorldRole::Creator)), nullptr);
  EndOfList();
  // Had the refused page been counted, the next end would ask for page 3 and the 5 records of page
  // 2 would be passed over.
  EXPECT_EQ(Page()->pager.CurPage(), 1) << "the refused page is not counted";
  EXPECT_EQ(Keys().size(), 30u);
  EndOfList();
  EXPECT_EQ(Keys().size(), 35u);
  std::vector<std::string> pages;
  for (const auto& r : RequestsTo(kList)) pages.push_back(r.Field("page").value_or(""));
  EXPECT_EQ(pages, (std::vector<std::string>{"1", "2", "2"}));
}

// ---- tabs ---------------------------------------------------------------------------------------

TEST_F(StateWorldCategoryDetailListTest, TabsAskTheirSortAndShowTheServersOrder) {
  struct Case {
    // The tab's index is not its sort value: tab 0 asks sort 1, tab 1 asks sort 3 and tab 2 asks
    // sort 2.
    int tab;
    const char* sort;
    std::vector<int> keys;
  };
  BootAs(Who::SampleUser);
  ASSERT_NE(Open(Param(eWorldRole::Creator)), nullptr);
  EXPECT_EQ(Keys(), (std::vector<int>{kFirstPage, kSecondPage}));
  // The sample pages: the first has 24 likes and is the older one.
  for (const Case& c : {Case{2, "2", {kFirstPage, kSecondPage}}, Case{1, "3", {kSecondPage, kFirstPage}},
                        Case{0, "1", {kFirstPage, kSecondPage}}}) {
    SCOPED_TRACE(c.tab);
    ForgetRequests();
    // Each case picks a tab other than the one shown: the list opens on tab 0, and the cases go 2,
    // 1 and then 0.
    Page()->tabBar->SetIndex(c.tab, true);
    WaitForQuietWire("the tab's list");
    auto asked = RequestsTo(kList);
    ASSERT_EQ(asked.size(), 1u);
    // Sorts 1 and 2 put the sample pages in the same order, so the keys alone could not tell those
    // two tabs apart.
    EXPECT_EQ(asked[0].Field("sort_type"), c.sort);
    EXPECT_EQ(asked[0].Field("page"), "1");
    EXPECT_EQ(Keys(), c.keys);
  }
}

TEST_F(StateWorldCategoryDetailListTest, AFailedTabKeepsTheRowsAndGoesBackToThePriorTab) {
  BootAs(Who::SampleUser);
  // Sort 3 is refused, sort 2 starts at key 601 and the opening sort at 501, so the first key
  // shows whose rows are on the page. The 30 records make a full page, which lets the end of the
  // list ask for more later on.
  ScriptList([](int, int sort) { return sort == 3 ? ErrJson(9) : ListJson(30, sort == 2 ? 101 : 1); });
  ASSERT_NE(Open(Param(eWorldRole::Creator)), nullptr);
  Page()->tabBar->SetIndex(2, true);
  WaitForQuietWire("the like tab");
  ASSERT_EQ(Keys().front(), 601);
  Page()->tabBar->SetIndex(1, true);
  WaitForQuietWire("the refused tab");
  EXPECT_EQ(Keys().front(), 601) << "the old rows stay";
  // The refused tab had asked for sort 3. Both the sort and the marked tab must return to the like
  // tab, or the rows shown and the next page would be in different orders.
  EXPECT_EQ(Page()->sortType, eListSortType::Like);
  EXPECT_EQ(Page()->tabBar->TabIndex(), 2);
  ForgetRequests();
  EndOfList();
  auto next = RequestsTo(kList);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].Field("sort_type"), "2") << "later pages follow the shown order";
}

TEST_F(StateWorldCategoryDetailListTest, ARefreshReloadsInTheShownSort) {
  BootAs(Who::SampleUser);
  ASSERT_NE(Open(Param(eWorldRole::Creator)), nullptr);
  // A tab other than the opening one is chosen, as a reload that fell back to the default sort
  // would go unseen on tab 0.
  Page()->tabBar->SetIndex(2, true);
  WaitForQuietWire("the like tab");
  for (eRefreshType target : {eRefreshType::WorldCategoryDetail, eRefreshType::WorldCategory}) {
    SCOPED_TRACE(static_cast<int>(target));
    auto comments = std::make_shared<WorldCommentStateParam>();
    comments->worldListDetailKey = kFirstPage;
    comments->senderState = Screen()->weak_from_this();
    // The comments cover the list, so the message below reaches it while it is not in front, where
    // it only marks the list.
    gm().PushStateAsync<GameState::StateWorldCategoryComment>(comments);
    ASSERT_TRUE(WaitForState("StateWorldCategoryComment"));
    Settle();
    WaitForQuietWire("the comments");
    gm().SendMessage(RefreshMessage(target), false);
    // Forgotten after the message and before the return, so the single request counted is the one
    // sent on coming back. The mark is cleared by that reload, so the second target has to set it
    // by itself.
    ForgetRequests();
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateWorldCategoryDetailList"));
    WaitForQuietWire("the refresh");
    Settle();
    auto asked = RequestsTo(kList);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Field("sort_type"), "2");
    EXPECT_EQ(Page()->tabBar->TabIndex(), 2);
  }
}

// ---- likes and comments -------------------------------------------------------------------------

TEST_F(StateWorldCategoryDetailListTest, ALikeShowsTheServersStateAndARereadAgrees) {
  BootAs(Who::SampleUser);
  ASSERT_NE(Open(Param(eWorldRole::Creator)), nullptr);
  UI::UI_ContentsUnit_World_Detail_Info* card = CardOf(kFirstPage);
  ASSERT_NE(card, nullptr);
  // What the list showed before the tap does not matter: the server toggles its own state.
  card->CategoryDetailData->like_status = 1;
  card->CategoryDetailData->like_cnt = 99;
  ForgetRequests();
  Page()->OnClickUnitLike(card, false);
  WaitForQuietWire("the like");
  ASSERT_EQ(RequestsTo(kLike).size(), 1u);
  EXPECT_EQ(RequestsTo(kLike)[0].Field("world_list_detail_key"), std::to_string(kFirstPage));
  ASSERT_TRUE(RecordOf(kFirstPage));
  // The server holds this page as not liked with 24 likes. Reckoned from the card's 1 and 99, a
  // toggle would give 0 and 98; the server's own toggle gives 1 and 24 + 1 = 25.
  EXPECT_EQ(RecordOf(kFirstPage)->like_status, 1);
  EXPECT_EQ(RecordOf(kFirstPage)->like_cnt, 25);
  EXPECT_EQ(RecordOf(kSecondPage)->like_cnt, 11) << "other pages stay";
  EXPECT_FALSE(gm().OnLoading()) << "the cover is down";
  // The records are right by now; this checks that the cell on the screen was redrawn from them
  // too.
  UI::UI_ContentsUnit_World_Detail_Info* shown = ShownCard(kFirstPage);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isLike);
  EXPECT_EQ(shown->textLike->text, "25");
  // A second read of the list agrees; a second like takes it back.
  Page()->tabBar->SetIndex(1, true);
  WaitForQuietWire("a reread");
  EXPECT_EQ(RecordOf(kFirstPage)->like_status, 1);
  EXPECT_EQ(RecordOf(kFirstPage)->like_cnt, 25);
  // Takes a new card, so that it is built from the records of the reread.
  Page()->OnClickUnitLike(CardOf(kFirstPage), false);
  WaitForQuietWire("the like taken back");
  EXPECT_EQ(RecordOf(kFirstPage)->like_status, 0);
  EXPECT_EQ(RecordOf(kFirstPage)->like_cnt, 24);
}

TEST_F(StateWorldCategoryDetailListTest, AGuestsLikeAsksForTheSignIn) {
  BootAs(Who::Guest);
  ASSERT_NE(Open(Param(eWorldRole::Not_Joined)), nullptr);
  // Proves which of the two lists was read; the sample pages come from there, and CardOf finds the
  // first of them.
  EXPECT_EQ(RequestsTo(kGuestList).size(), 1u) << "a guest reads the open list";
  UI::UI_ContentsUnit_World_Detail_Info* card = CardOf(kFirstPage);
  ASSERT_NE(card, nullptr);
  Page()->OnClickUnitLike(card, true);
  ASSERT_TRUE(WaitForState("StateLogin"));
  // The sign-in is asked for before anything is sent, so the server never sees a guest's like.
  EXPECT_TRUE(RequestsTo(kLike).empty());
}

TEST_F(StateWorldCategoryDetailListTest, MessagesChangeTheRecordsOfThatPage) {
  BootAs(Who::SampleUser);
  ASSERT_NE(Open(Param(eWorldRole::Creator)), nullptr);
  // Handed to the screen directly, so the outcome does not depend on which other screens would
  // send it.
  Screen()->OnReceiveMessage(WorldCategoryChangedLikeMessage(kSecondPage, true, 12345));
  Screen()->OnReceiveMessage(WorldAddCategoryCommentMessage(kSecondPage, 2));
  Screen()->OnReceiveMessage(WorldAddCategoryCommentMessage(kSecondPage, -1));
  ASSERT_TRUE(RecordOf(kSecondPage));
  EXPECT_EQ(RecordOf(kSecondPage)->like_status, 1);
  EXPECT_EQ(RecordOf(kSecondPage)->like_cnt, 12345);
  // The two comment changes add up to 2 - 1 = 1, while the like message puts 12345 in place of the
  // sample's 11.
  EXPECT_EQ(RecordOf(kSecondPage)->comment_cnt, 1);
  EXPECT_EQ(RecordOf(kFirstPage)->like_cnt, 24) << "other pages stay";
}

TEST_F(StateWorldCategoryDetailListTest, ACardsCommentButtonOpensItsComments) {
  BootAs(Who::SampleUser);
  ASSERT_NE(Open(Param(eWorldRole::Creator)), nullptr);
  UI::UI_ContentsUnit_World_Detail_Info* card = CardOf(kFirstPage);
  ASSERT_NE(card, nullptr);
  Page()->OnClickUnitComment(card);
  ASSERT_TRUE(WaitForState("StateWorldCategoryComment"));
  auto* comments = Current<GameState::StateWorldCategoryComment>();
  auto param = std::dynamic_pointer_cast<WorldCommentStateParam>(comments->CachedStateParam());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->worldListDetailKey, kFirstPage);
  // The name comes from the record of the tapped card, not from the user signed in.
  EXPECT_EQ(param->writerName, card->CategoryDetailData->nick_nm);
}

TEST_F(StateWorldCategoryDetailListTest, SeeMoreOpensThePagesViewerWithThePageAndTheWorld) {
  struct Case {
    const char* name;
    // The category's key picks the viewer: 1 opens the world building one, 2 the characters one,
    // both over the same sample category.
    int categoryKey;
    const char* viewer;
  };
  BootAs(Who::SampleUser);
  for (const Case& c :
       {Case{"world building", 1, "StateWorldBuildingView"}, Case{"characters", 2, "StateWorldCharacterView"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Open(Param(eWorldRole::Creator, kCategory, c.categoryKey)), nullptr);
    Page()->OnClickUnitSeeMore(CardOf(kSecondPage));
    ASSERT_TRUE(WaitForState(c.viewer));
    GameState::AbstractGameState* viewer = gm().CurrentState();
    // The parameter is taken from StateParam if that is set and from the cache if not, so the
    // check holds in either case.
    auto param = std::dynamic_pointer_cast<ManageWorldCategoryDetailStateParam>(
        viewer->StateParam ? viewer->StateParam : viewer->CachedStateParam());
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->worldListDetailKey, kSecondPage);
    EXPECT_EQ(param->data.world_list_detail_key, kSecondPage);
    // This is the categoryName given by Param; the page adds it to the record it passes on.
    EXPECT_EQ(param->data.listTitle, "세계관");
    EXPECT_EQ(param->data.like_cnt, 11);
    EXPECT_TRUE(param->isApproved);
    EXPECT_EQ(param->worldRole, eWorldRole::Creator);
    EXPECT_EQ(param->worldKey, kWorld);
    EXPECT_EQ(param->worldListKey, kCategory);
    EXPECT_EQ(param->categoryKey, c.categoryKey);
    EXPECT_EQ(param->worldTitle, "해무의 도시");
    EXPECT_TRUE(param->isAutoAdd) << "the list's autotype";
    // Closes the viewer and the list under it together, so the next case starts from StateMain.
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    Settle();
  }
}

// ---- order editing ------------------------------------------------------------------------------

TEST_F(StateWorldCategoryDetailListTest, MovingTheThirdPageToTheTopSendsTheExactOrderAndTheListKeepsIt) {
  BootAsOwner();
  // The sample category holds two pages; a third gives the moved record two places to climb.
  AddPage("새벽 항구");
  // Read from the server, since the key of the page just added is not known beforehand. Open
  // forgets this request.
  const std::vector<int> before = StoredOrder();
  ASSERT_EQ(before.size(), 3u);
  ASSERT_NE(Open(Param(eWorldRole::Owner)), nullptr);
  EnterOrderMode();
  EXPECT_TRUE(Page()->tabBar->isDisable);
  const int third = LeadingBlankRows() + 2;
  Page()->OnClickEditOrderSelect(third);
  UI::UI_ContentsUnit_World_Detail_Info* selected = ShownCard(before[2]);
  ASSERT_NE(selected, nullptr);
  EXPECT_TRUE(selected->btnMoveUp->gameObject().activeSelf());
  EXPECT_FALSE(selected->btnMoveDown->gameObject().activeSelf()) << "the last record goes no lower";
  EXPECT_TRUE(ShownCard(before[0])->objDimmed->activeSelf()) << "the others are dimmed";
  // Each call names the row the record holds by then. With A, B, C the first gives A, C, B and the
  // second C, A, B; the third names the top record and changes nothing.
  Page()->OnClickMoveUp(third);
  Page()->OnClickMoveUp(third - 1);
  Page()->OnClickMoveUp(third - 2) /* the first record goes no higher */;
  EXPECT_EQ(Keys(), (std::vector<int>{before[2], before[0], before[1]}));
  // Looked up again, because a cell found earlier may show another record after the moves and the
  // refill.
  selected = ShownCard(before[2]);
  ASSERT_NE(selected, nullptr);
  EXPECT_FALSE(selected->btnMoveUp->gameObject().activeSelf()) << "the first record goes no higher";
  EXPECT_TRUE(selected->btnMoveDown->gameObject().activeSelf());
  ForgetRequests();
  Complete();
  auto sent = RequestsTo(kOrder);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("world_key"), std::to_string(kWorld));
  // The whole list is sent, not just the record that moved: C is 1, A is 2 and B is 3. The
  // comparison is exact, spaces and field order included.
  EXPECT_EQ(sent[0].Field("sortudpate"), "[{\"world_list_detail_key\":" + std::to_string(before[2]) +
                                             ",\"sort\":1},{\"world_list_detail_key\":" + std::to_string(before[0]) +
                                             ",\"sort\":2},{\"world_list_detail_key\":" + std::to_string(before[1]) +
                                             ",\"sort\":3}]");
  EXPECT_FALSE(Page()->isModifyOrderMode);
  EXPECT_FALSE(Page()->tabBar->isDisable);
  // Asked from the server again, so the new order is shown to be stored and not merely displayed.
  EXPECT_EQ(StoredOrder(), (std::vector<int>{before[2], before[0], before[1]})) << "sort 1 follows the stored order";
}

TEST_F(StateWorldCategoryDetailListTest, OneRecordLeavesOrderModeWithoutARequest) {
  BootAs(Who::SampleUser);
  ScriptList([](int page, int) { return ListJson(page == 1 ? 1 : 0); });
  ASSERT_NE(Open(Param(eWorldRole::Owner)), nullptr);
  EnterOrderMode();
  ForgetRequests();
  // Waits until the wire is quiet, so a save sent with some delay would still be caught below.
  Complete();
  EXPECT_TRUE(RequestsTo(kOrder).empty());
  EXPECT_FALSE(Page()->isModifyOrderMode);
}

TEST_F(StateWorldCategoryDetailListTest, ARefusedOrderStaysWhollyInOrderModeAndSaysWhy) {
  // The opener believed the user the owner; the server knows better.
  BootAs(Who::SampleUser);
  ASSERT_NE(Open(Param(eWorldRole::Owner)), nullptr);
  EnterOrderMode();
  const int second = LeadingBlankRows() + 1;
  Page()->OnClickEditOrderSelect(second);
  Page()->OnClickMoveUp(second);
  // Kept before the save, since after the refusal the page must still show this order and not the
  // server's.
  const std::vector<int> moved = Keys();
  ForgetRequests();
  Complete();
  ASSERT_EQ(RequestsTo(kOrder).size(), 1u);
  EXPECT_TRUE(Page()->isModifyOrderMode);
  EXPECT_TRUE(Page()->tabBar->isDisable) << "the tabs stay off while the order is being made";
  EXPECT_EQ(Keys(), moved) << "the order the user made stays";
  UI::UI_Popup_Common_A* notice = ShownNotice();
  ASSERT_NE(notice, nullptr);
  // The text is built with the server's err code, so this also proves that the notice names the
  // refusal's own reason.
  EXPECT_EQ(notice->txtContents->text, TxtMgr::Get("Popup_Desc_Server_Err", backend::WorldApi::kNotOwner));
  // Comes after the requests were counted, as it sends one itself.
  EXPECT_EQ(StoredOrder(), (std::vector<int>{kFirstPage, kSecondPage})) << "nothing was stored";
}

TEST_F(StateWorldCategoryDetailListTest, OrderModeIsRefusedOnTheLikeAndRecentTabs) {
  BootAs(Who::SampleUser);
  ASSERT_NE(Open(Param(eWorldRole::Owner)), nullptr);
  // Tab 0 is the one whose sort follows the stored order; the orders of tabs 1 and 2 come from the
  // records themselves, and editing is turned down there.
  for (int tab : {1, 2}) {
    SCOPED_TRACE(tab);
    Page()->tabBar->SetIndex(tab, true);
    WaitForQuietWire("the tab");
    Page()->OnClickModalMenu(0);
    Settle();
    UI::UI_Popup_Common_A* notice = ShownNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->txtContents->text, TxtMgr::Get("Alert_ModifyOrder"));
    // Closed before the next turn, or ShownNotice could find this one again and pass for the
    // second tab.
    CloseNotice();
    EXPECT_FALSE(Page()->isModifyOrderMode);
  }
}

TEST_F(StateWorldCategoryDetailListTest, BackInOrderModeAsksFirstAndTheBackKeyLeavesAtOnce) {
  BootAs(Who::SampleUser);
  ASSERT_NE(Open(Param(eWorldRole::Owner)), nullptr);
  EnterOrderMode();
  Screen()->OnClickBack();
  Settle();
  auto* ask = gm().GetUILoaded<UI::UI_Popup_Common_B>();
  ASSERT_NE(ask, nullptr);
  ASSERT_TRUE(ask->gameObject().activeInHierarchy());
  EXPECT_EQ(ask->txtContents->text, TxtMgr::Get("Alert_Desc_Exit_Modify"));
  // Calls the popup's handler as its No button would; the page stays in order mode.
  ask->onResult(UI::ePopupResult::No);
  Settle();
  EXPECT_EQ(CurrentStateName(), "StateWorldCategoryDetailList");
  ForgetRequests();
  // The direct way out, which does not ask even though order mode is still on. Only the top bar's
  // handler opens the question.
  Screen()->Back();
  ASSERT_TRUE(WaitForState("StateMain"));
  EXPECT_TRUE(RequestsTo(kOrder).empty()) << "leaving saves nothing";
}

// ---- adding ---------------------------------------------------------------------------------------

TEST_F(StateWorldCategoryDetailListTest, TheAddButtonsOpenTheEditorForTheirCategory) {
  struct Case {
    const char* name;
    int categoryKey;
    eWorldRole role;
    const char* editor;
  };
  BootAs(Who::SampleUser);
  // The owner adds and a member requests, each by a button of their own, and both end in the
  // editor that the category's key picks.
  for (const Case& c : {Case{"owner, characters", 2, eWorldRole::Owner, "StateWorldCharacterEdit"},
                        Case{"member, world building", 1, eWorldRole::Creator, "StateWorldBuildingEdit"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Open(Param(c.role, kCategory, c.categoryKey)), nullptr);
    EXPECT_EQ(Page()->btnAdd->gameObject().activeSelf(), c.role == eWorldRole::Owner);
    EXPECT_EQ(Page()->btnRequest->gameObject().activeSelf(), c.role != eWorldRole::Owner);
    if (c.role == eWorldRole::Owner)
      Page()->btnAdd->onClick().OnNext();
    else
      Page()->btnRequest->onClick().OnNext();
    ASSERT_TRUE(WaitForState(c.editor));
    auto* state = gm().CurrentState();
    // One cast serves both editors, because the building parameter derives from the character one.
    auto param = std::dynamic_pointer_cast<WorldCharacterEditStateParam>(state->StateParam ? state->StateParam
                                                                                           : state->CachedStateParam());
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->world_key, kWorld);
    EXPECT_EQ(param->world_list_key, kCategory);
    EXPECT_FALSE(param->isEditMode);
    EXPECT_EQ(param->categoryKey, c.categoryKey);
    EXPECT_EQ(param->worldRole, c.role);
    // Tells the two kinds of parameter apart: category 2 must get the plain character one,
    // category 1 the building one.
    auto building = std::dynamic_pointer_cast<WorldBuildingEditStateParam>(param);
    EXPECT_EQ(building != nullptr, c.categoryKey != 2);
    if (building) {
      EXPECT_EQ(building->createType, eWorldDetailAddType::Add);
      EXPECT_EQ(building->title, "세계관");
    }
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    Settle();
  }
}

TEST_F(StateWorldCategoryDetailListTest, ANonMembersRequestButtonOffersToJoin) {
  BootAs(Who::SampleUser);
  ASSERT_NE(Open(Param(eWorldRole::Not_Joined)), nullptr);
  // The same button a member uses to open the editor; with Not_Joined it has to ask about joining
  // first.
  Page()->btnRequest->onClick().OnNext();
  Settle();
  auto* ask = gm().GetUILoaded<UI::UI_Popup_Common_B>();
  ASSERT_NE(ask, nullptr);
  ASSERT_TRUE(ask->gameObject().activeInHierarchy());
  EXPECT_EQ(ask->txtContents->text, TxtMgr::Get("Alert_Join_World_Title"));
  // Turning the offer down keeps the user on the list.
  ask->onResult(UI::ePopupResult::No);
  Settle();
  EXPECT_EQ(CurrentStateName(), "StateWorldCategoryDetailList");
}

// ---- leaving early --------------------------------------------------------------------------------

TEST_F(StateWorldCategoryDetailListTest, AScreenLeftWithARequestOutEndsQuietly) {
  struct Case {
    const char* name;
    const char* path;
    // A plain function pointer, so the lambdas below capture nothing and get the fixture as an
    // argument.
    void (*send)(StateWorldCategoryDetailListTest&);
  };
  BootAs(Who::SampleUser);
  const Case cases[] = {
      {"a further page", kList, [](StateWorldCategoryDetailListTest& t) { t.Page()->OnReachEndOfScroll(); }},
      {"a tab", kList, [](StateWorldCategoryDetailListTest& t) { t.Page()->tabBar->SetIndex(2, true); }},
      {"a like", kLike, [](StateWorldCategoryDetailListTest& t) { t.Page()->OnClickUnitLike(t.CardOf(501), true); }},
      {"an order save", kOrder,
       [](StateWorldCategoryDetailListTest& t) {
         // Refused by the server (the user owns no world here): the refusal must not show once the screen is gone.
         t.EnterOrderMode();
         // Called directly and not through Complete, which would wait for the answer while the
         // screen is still open.
         t.Page()->DeactiveEditMode();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A full page 1 is needed, or the end of the list would not ask for a further page.
    ScriptList([](int page, int) { return ListJson(page == 1 ? 30 : 3); });
    // The list is opened before the delay is set, since its own first page goes to the same path
    // as two of the cases and would use the delay up.
    ASSERT_NE(Open(Param(eWorldRole::Owner)), nullptr);
    // Long enough for the screen to be gone before the answer is back.
    server().SetFault(c.path, {backend::Fault::Delay, 200, ListJson(3), 2.0, 1});
    ForgetRequests();
    c.send(*this);
    host().RunFrames(2);
    // Without a request on its way, leaving the screen would prove nothing about late answers.
    EXPECT_GT(host().ExchangesInFlight(), 0) << "the request is out";
    Screen()->Back();
    ASSERT_TRUE(WaitForState("StateMain"));
    // The answer has to arrive before the checks below, or they would pass merely because nothing
    // had happened yet.
    ASSERT_TRUE(WaitForQuietWire("the late answer"));
    Settle();
    // Some more frames, so that whatever the late answer wakes has run by the time of the checks.
    host().RunFrames(3);
    EXPECT_FALSE(gm().OnLoading()) << "no cover stays";
    EXPECT_EQ(gm().GetUILoaded<UI_Page_World_Category_Detail_List>(), nullptr) << "the page went with its screen";
    EXPECT_EQ(ShownNotice(), nullptr) << "no late popup: " << (ShownNotice() ? ShownNotice()->txtContents->text : "");
    EXPECT_EQ(CurrentStateName(), "StateMain");
    // The next case opens the list again, and a delay left over would hold up its first page.
    server().ClearFaults();
  }
}

}  // namespace
