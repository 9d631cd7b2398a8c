/*
 * Drives the workroom tab through a booted app and a test server, then checks both what was asked
 * over the wire and what the scene shows. A test usually boots as one of the sample users, sets a
 * fault on a request path, starts a load by opening the tab or sending a message, waits until the
 * wire is quiet, and reads the recorded requests and the view. Order matters: a fault must be set
 * before the request it shapes, and ForgetRequests must run just before the step whose requests
 * are counted.
 */
#include "kit/main/ui_main_contents_workroom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/host/game_manager.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_h.h"
#include "app/states/state_messages.h"
#include "backend/api/world_page_samples.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "home/main/ui_page_main.h"
#include "kit/main/ui_contents_unit_workroom_novel_list.h"
#include "kit/main/ui_contents_unit_workroom_world_list.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "kit/world/ui_contents_unit_world_small.h"
#include "kit/world/world_add_category_comment_message.h"
#include "kit/world/world_added_message.h"
#include "kit/world/world_category_changed_like_message.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "net/messages/book_writing_messages.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "world/community/postbox/state_world_mailbox.h"
#include "writing/novels/state_workroom_novel_list.h"
#include "writing/novels/workroom_novel_list_state_param.h"

namespace {

using backend::Fault;
using testhost::FeatureFixture;
using testhost::Replying;
using UI::UI_Main_Contents_Workroom;

// First pages, further pages and both sorts share this path, so the tests tell them apart by the
// page and sort_type fields, and a fault set here hits whichever of them is sent next.
constexpr char kEntries[] = "/api/worldpagehome/itemlistdetail_user_key";

// A reply of n entries, keyed from first on.
std::string EntriesReply(int n, int first = 9000) {
  // Keys count up from first while titles count from 0: EntriesReply(3) holds keys 9000, 9001 and
  // 9002, each with 3 likes and 5 comments, the numbers the like and comment test starts from.
  std::string data;
  for (int i = 0; i < n; ++i) {
    if (i) data += ",";
    data += R"({"world_key":301,"world_list_detail_key":)" + std::to_string(first + i) + R"(,"title":"항목 )" +
            std::to_string(i) + R"(","like_cnt":3,"comment_cnt":5,"isLike":false})";
  }
  // last_page stays 1 even for a full page of 20, yet the paging test expects a second request
  // after such a page. The end of the data is therefore judged by how many entries came, not by
  // this field.
  return R"({"result":{"err":0,"msg":""},"worlddetail":{"current_page":1,"last_page":1,"total":)" + std::to_string(n) +
         R"(,"data":[)" + data + "]}}";
}

// The records sit under worldlist here, not under worlddetail as in EntriesReply. With n = 0 the
// reply is a success with an empty data array, which is how a test gets a row without records and
// without an error.
std::string WorldsReply(int n) {
  std::string data;
  for (int i = 0; i < n; ++i) {
    if (i) data += ",";
    data += R"({"world_key":)" + std::to_string(301 + i) + R"(,"title":"세계 )" + std::to_string(i) + R"("})";
  }
  return R"({"result":{"err":0,"msg":""},"worldlist":{"current_page":1,"last_page":1,"total":)" + std::to_string(n) +
         R"(,"data":[)" + data + "]}}";
}

// Limits the fault to one request, so that the next one to the same path gets the server's own
// answer. The tests that retry after a failure, or that fake just the first page, depend on this.
Fault Once(Fault fault) {
  fault.times = 1;
  return fault;
}

Fault Failing(Fault::Kind kind) {
  Fault f;
  f.kind = kind;
  return f;
}

// Keeps a request unanswered until ReleaseHeld. It is used without Once, so the tests call
// ClearFaults before they release, or later requests to the path would be held as well.
Fault Held() {
  Fault f;
  f.kind = Fault::Hold;
  return f;
}

// Page and Workroom look the view up on each call instead of keeping a pointer, because several
// tests boot again inside a loop or leave the main screen, and a kept pointer would then refer to
// a view that is gone.
class WorkroomTest : public FeatureFixture {
 protected:
  // The main screen's own requests are waited out and then forgotten, so that later counts hold
  // just what the test itself caused.
  void BootTo(Who who) {
    Boot(who, WithPreference("Tutorial", 1));
    ASSERT_TRUE(WaitForQuietWire("the main screen's load"));
    ForgetRequests();
  }
  // Null whenever the current state is not StateMain; Workroom passes that null on, so a test must
  // be back on the main screen before it reads the view.
  UI::UI_Page_Main* Page() {
    auto* main = Current<GameState::StateMain>();
    return main ? main->uiPageMain : nullptr;
  }
  UI_Main_Contents_Workroom* Workroom() { return Page() ? Page()->contentWorkroom : nullptr; }
  // The workroom tab of the main page, with its first load over.
  void OpenWorkroom() {
    // The first selection of the tab is what starts the lists loading. A fault meant for that
    // first load has to be set between BootTo and this call.
    Page()->ForceClickTab(UI::UI_Page_Main::kWorkroomTab);
    ASSERT_TRUE(WaitForQuietWire("the workroom's lists"));
  }
  void ShowTab(int tab) {
    Workroom()->ForceClickTab(tab);
    host().RunFrames(1);
  }
  void ReachEnd() {
    // Calls the scroll handler directly, without moving the list. The wait also ends when nothing
    // was asked, so the helper works at the end of the data too.
    Workroom()->OnReachEndOfScroll_Category();
    ASSERT_TRUE(WaitForQuietWire("a further page"));
  }
  // Reads the records the list holds, not the cards built for them, so it gives all 20 keys of a
  // full page even if fewer cards exist. Card is the counterpart that looks at built cards.
  std::vector<int> Keys() {
    std::vector<int> keys;
    for (const HomeModuleWorldDetailStructure& e : Workroom()->CategoryRecords())
      keys.push_back(e.world_list_detail_key);
    return keys;
  }
  int UserKey() { return world().User()->user_key; }
  // The entry cards the list has built, by key.
  UI::UI_ContentsUnit_World_Detail_Info* Card(int key) {
    // Without a scroll rect the loop ends at once and the result is null. Inactive cards are
    // passed over, since a recycled card can still carry the key of a row it no longer shows.
    platform::LoopScrollRect* list = Workroom()->scrollCategory->RecyclingScrollRect();
    for (size_t i = 0; list && i < list->content()->childCount(); ++i) {
      auto* card = list->content()->child(i)->GetComponent<UI::UI_ContentsUnit_World_Detail_Info>();
      if (card && card->gameObject().activeSelf() && card->world_list_detail_key == key) return card;
    }
    return nullptr;
  }
  // Taps through the host instead of calling the handler, so a button that cannot be clicked gives
  // false, as does a null component. Settle runs either way, which leaves the app at rest for the
  // next step.
  bool Tapped(platform::Component* c) {
    const bool ok = c && host().Tap(&c->gameObject()) == platform::TapResult::Clicked;
    Settle();
    return ok;
  }
};

TEST_F(WorkroomTest, FirstSelectionAsksEveryListInOrderWithItsFields) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  const std::vector<std::string> paths{"/api/myworldmakelist", "/api/worldauthlist", "/api/mybookwritinglist",
                                       "/api/mybooklist1", kEntries};
  std::vector<std::string> seen;
  // Keeps only the five list paths, so other requests do not matter. Comparing the whole sequence
  // fails on a wrong order and also on a list asked twice.
  for (const std::string& p : PathsInOrder())
    if (std::find(paths.begin(), paths.end(), p) != paths.end()) seen.push_back(p);
  EXPECT_EQ(seen, paths);
  struct Want {
    std::string path, field, value;
  };
  // The rows ask for kRowRequestCount records and the entries for kCategoryPageSize, written out
  // here as 5 and 20 so that a changed constant shows up as a changed request.
  const Want wants[] = {
      {"/api/myworldmakelist", "page", "1"},
      {"/api/myworldmakelist", "paginate", "5"},
      {"/api/myworldmakelist", "block_status", "0"},
      {"/api/worldauthlist", "original_type", "2"},
      {"/api/worldauthlist", "paginate", "5"},
      {"/api/worldauthlist", "block_status", "0"},
      {"/api/mybookwritinglist", "paginate", "5"},
      {"/api/mybookwritinglist", "block_status", "0"},
      {"/api/mybooklist1", "paginate", "5"},
      {"/api/mybooklist1", "block_status", "0"},
      {kEntries, "mytype", "1"},
      {kEntries, "user_key", std::to_string(UserKey())},
      {kEntries, "sort_type", "1"},
      {kEntries, "page", "1"},
      {kEntries, "paginate", "20"},
  };
  for (const Want& w : wants) EXPECT_EQ(Field(w.path, w.field), w.value) << w.path << " " << w.field;

  UI_Main_Contents_Workroom* room = Workroom();
  EXPECT_GT(room->ownerWorldList->ShownCards(), 0);
  // The two novel rows are summed, so the check holds as long as either of them has a novel.
  EXPECT_GT(room->writingNovelList->ShownCards() + room->allNovelList->ShownCards(), 0);
  EXPECT_EQ(Keys().size(), 20u) << "the writer's first page of entries";
  EXPECT_EQ(room->textDashboardDesc->text, TxtMgr::Get("Dashboard_Guide_0"));
  EXPECT_TRUE(room->rtfDashboard->activeInHierarchy());
}

TEST_F(WorkroomTest, TheNovelTabShowsRowsToWritersAndTheGuideToOthers) {
  struct Case {
    Who who;
    bool novels;
  } cases[] = {{Who::SampleWriter, true}, {Who::SampleUser, false}};
  for (const Case& c : cases) {
    BootTo(c.who);
    OpenWorkroom();
    ShowTab(UI_Main_Contents_Workroom::kTabNovel);
    EXPECT_EQ(Workroom()->objNovelContent->activeInHierarchy(), c.novels);
    EXPECT_EQ(Workroom()->objNoWriter->activeInHierarchy(), !c.novels);
    // A reload of the world tab while the novel tab shows follows the user's current flag.
    world().User()->writerType = c.novels ? eWriterType::NoWriter : eWriterType::Normal;
    Workroom()->isReloading = true;
    gm().SendMessage(RefreshMessage(eRefreshType::Workroom), true);
    ASSERT_TRUE(WaitForQuietWire("the reload"));
    EXPECT_EQ(Workroom()->objNovelContent->activeInHierarchy(), !c.novels);
    EXPECT_EQ(Workroom()->objNoWriter->activeInHierarchy(), c.novels);
  }
}

TEST_F(WorkroomTest, AGuestAsksNothing) {
  BootTo(Who::Guest);
  OpenWorkroom();
  for (const char* path : {"/api/myworldmakelist", "/api/worldauthlist", "/api/mybooklist1", kEntries})
    EXPECT_TRUE(RequestsTo(path).empty()) << path;
  // With nothing asked there must be no entries either, so nothing carries over into a guest's
  // list.
  EXPECT_TRUE(Keys().empty());
}

TEST_F(WorkroomTest, ThePagesEndAtAShortPageOrAnEmptyOne) {
  // Traced against a page size of 20: 19 entries are a short page, so neither reach asks again. 20
  // are a full page, so the first reach asks page 2, and its empty answer stops the second reach.
  // The writer's own 23 come as 20 and then 3, and the short second page ends them. A first of -1
  // likewise means the server's own page.
  struct Case {
    const char* name;
    int first;
    int second;  // -1: the server's own page 2
    size_t requests;
    size_t shown;
  } cases[] = {
      {"19 end at once", 19, -1, 1, 19},
      {"20 then empty", 20, 0, 2, 20},
      {"the writer's 23", -1, -1, 2, 23},
  };
  for (const Case& c : cases) {
    BootTo(Who::SampleWriter);
    if (c.first >= 0) server().SetFault(kEntries, Once(Replying(EntriesReply(c.first))));
    OpenWorkroom();
    // Set only now because both pages use one path; set before the first load, it would shape page
    // 1 instead. The first fault was used up by that load.
    if (c.second >= 0) server().SetFault(kEntries, Once(Replying(EntriesReply(c.second, 9500))));
    ReachEnd();
    ReachEnd();
    // The first load counts here too, as the requests were last forgotten in BootTo.
    EXPECT_EQ(RequestsTo(kEntries).size(), c.requests) << c.name;
    EXPECT_EQ(Keys().size(), c.shown) << c.name;
    EXPECT_TRUE(Workroom()->CategoryPager().IsEndOfData()) << c.name;
  }
}

TEST_F(WorkroomTest, AFailedFurtherPageTakesItsNumberBackAndIsAskedAgain) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  // Two ways to fail: a readable reply that carries an error code, and a body that cannot be read.
  // Both must leave the pager in the same state.
  for (Fault fault : {Replying(R"({"result":{"err":9,"msg":""}})"), Failing(Fault::Garbage)}) {
    server().SetFault(kEntries, Once(fault));
    ForgetRequests();
    ReachEnd();
    // Asking for page 2 moves the page number on, and a failure has to move it back to 1.
    // Otherwise the next reach would ask for page 3 and the entries of page 2 would be missing
    // from the list.
    EXPECT_EQ(Workroom()->CategoryPager().CurPage(), 1);
    EXPECT_FALSE(Workroom()->IsCommunicatingCategory());
    EXPECT_EQ(Keys().size(), 20u);
  }
  // No fault is left, so this reach gets the real page 2, whose 3 entries bring the 20 to 23.
  ForgetRequests();
  ReachEnd();
  EXPECT_EQ(Field(kEntries, "page"), "2");
  EXPECT_EQ(Keys().size(), 23u);
}

TEST_F(WorkroomTest, ASortTapDuringPagingDropsTheOlderPage) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  ShowTab(UI_Main_Contents_Workroom::kTabCategory);
  server().SetFault(kEntries, Held());
  ForgetRequests();
  // Called directly and not through ReachEnd, whose wait for a quiet wire could not end while the
  // request is held.
  Workroom()->OnReachEndOfScroll_Category();
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kEntries) == 1; }, "page 2 out"));
  // The sort's first page waits in the queue behind page 2; no further page is asked meanwhile.
  Workroom()->categoryTabBar->ForceClickTab(1, true, nullptr);
  Workroom()->OnReachEndOfScroll_Category();
  // Cleared before the release, so that the sort's request, which goes out once page 2 is
  // answered, is not held in its turn. Clearing does not answer the request already held; the next
  // line does.
  server().ClearFaults();
  server().ReleaseHeld(kEntries);
  ASSERT_TRUE(WaitForQuietWire("both answers"));
  const std::vector<backend::RecordedRequest> asked = RequestsTo(kEntries);
  ASSERT_EQ(asked.size(), 2u) << "no page asked while the sort's first page was out";
  // Field reads the first of the two requests here, which is the older page 2; asked[1] is the
  // sort's first page.
  EXPECT_EQ(Field(kEntries, "page"), "2");
  EXPECT_EQ(asked[1].Field("sort_type"), "2");
  EXPECT_EQ(asked[1].Field("page"), "1");
  const std::vector<HomeModuleWorldDetailStructure> shown = Workroom()->CategoryRecords();
  // A full first page and nothing more: the liked list replaces the old one, and the 3 entries of
  // the dropped page 2 must not be added to it.
  ASSERT_EQ(shown.size(), 20u) << "only the liked first page";
  // Neighbours with equal likes are allowed, so only a rise in likes from one entry to the next
  // fails.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i - 1].like_cnt, shown[i].like_cnt) << i;
  // Paging has started again with the new sort, so the next reach would ask for page 2 of the
  // liked entries.
  EXPECT_EQ(Workroom()->CategoryPager().CurPage(), 1);
}

TEST_F(WorkroomTest, ARefusedFirstPageKeepsTheListAndLetsItPageOn) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  server().SetFault(kEntries, Once(Replying(R"({"result":{"err":9,"msg":""}})")));
  gm().SendMessage(RefreshMessage(eRefreshType::WorldCategoryDetail), true);
  ASSERT_TRUE(WaitForQuietWire("the refused reload"));
  // A refusal must clear the mark of the outstanding first page as well. While it is set, reaching
  // the end asks for nothing and the list could not grow.
  EXPECT_FALSE(Workroom()->IsCommunicatingCategory());
  EXPECT_EQ(Keys().size(), 20u);
  ForgetRequests();
  ReachEnd();
  // The refused reload left the pager where it was, at page 1 of the old list, so the next page is
  // 2.
  EXPECT_EQ(Field(kEntries, "page"), "2");
}

TEST_F(WorkroomTest, AFirstPageThatComesWhileAnotherTabShowsWaitsForTheWorkroom) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  Page()->ForceClickTab(UI::UI_Page_Main::kHomeTab);
  host().RunFrames(1);
  // Makes sure the view really is inactive; if it were active, the answer would be shown at once
  // and the waiting path would not be tested.
  ASSERT_FALSE(Workroom()->gameObject().activeInHierarchy());
  server().SetFault(kEntries, Once(Replying(EntriesReply(3))));
  gm().SendMessage(RefreshMessage(eRefreshType::WorldCategoryDetail), true);
  ASSERT_TRUE(WaitForQuietWire("the refresh"));
  ASSERT_TRUE(Workroom()->datas.has_value());
  EXPECT_EQ(Workroom()->datas->size(), 3u);
  EXPECT_EQ(Keys().size(), 20u) << "the shown list is unchanged while the workroom is away";
  Page()->ForceClickTab(UI::UI_Page_Main::kWorkroomTab);
  host().RunFrames(1);
  // The waiting page is given up once shown, so a later activation does not put the same old page
  // over newer entries.
  EXPECT_FALSE(Workroom()->datas.has_value());
  EXPECT_EQ(Keys(), (std::vector<int>{9000, 9001, 9002}));
}

TEST_F(WorkroomTest, LikesAndCommentsOfOtherScreensReachTheBuiltCards) {
  BootTo(Who::SampleWriter);
  // A fixed reply makes the starting numbers known: 3 likes and 5 comments on every entry.
  server().SetFault(kEntries, Once(Replying(EntriesReply(3))));
  OpenWorkroom();
  ShowTab(UI_Main_Contents_Workroom::kTabCategory);
  // Fetched before the messages are sent, so the checks below show that this very card is updated
  // in place.
  UI::UI_ContentsUnit_World_Detail_Info* card = Card(9001);
  ASSERT_NE(card, nullptr);
  // The like message carries the new total, 1234, while the comment message carries a change: 5
  // plus -1 gives 4. The third message names a key that is not in the list and must change
  // nothing.
  gm().SendMessage(WorldCategoryChangedLikeMessage(9001, true, 1234), true);
  gm().SendMessage(WorldAddCategoryCommentMessage(9001, -1), true);
  gm().SendMessage(WorldCategoryChangedLikeMessage(4242, true, 99), true);
  host().RunFrames(1);
  EXPECT_EQ(card->textLike->text, "1,234");
  EXPECT_EQ(card->textComment->text, "4");
  // The records have to change along with the cards, because a card built again from an old record
  // would bring back the old numbers.
  const std::vector<HomeModuleWorldDetailStructure> shown = Workroom()->CategoryRecords();
  EXPECT_TRUE(shown[1].isLike);
  EXPECT_EQ(shown[1].comment_cnt, 4);
  EXPECT_EQ(shown[0].like_cnt, 3) << "another entry is untouched";
  EXPECT_EQ(Card(9000)->textLike->text, "3");
}

TEST_F(WorkroomTest, TheBlockReasonShowsTheReasonTheServersNoticeOrTheCode) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  ShowTab(UI_Main_Contents_Workroom::kTabCategory);
  // The server refuses the reason for this one key with a notice of its own; the key before it
  // serves as the entry whose reason is given.
  const int restricted = backend::world::kWriterRestrictedEntry;
  // The card only lends its callbacks. Each case passes the key itself, so it need not match the
  // entry the card shows.
  UI::UI_ContentsUnit_World_Detail_Info* card = Card(Keys().front());
  ASSERT_NE(card, nullptr);
  // An empty fault leaves the server's own answer in place. An empty shown means the reason popup
  // is expected; any other text is the title expected on the common popup.
  struct Case {
    const char* name;
    int key;
    std::string fault;
    std::string shown;
  } cases[] = {
      {"reason", restricted - 1, "", ""},
      {"240", restricted, "", backend::world::kWriterRestrictedNotice},
      {"other", restricted - 1, R"({"result":{"err":77,"msg":"x"}})", "Error Code 77"},
  };
  for (const Case& c : cases) {
    if (!c.fault.empty()) server().SetFault("/api/blockdesc", Once(Replying(c.fault)));
    ForgetRequests();
    card->onClickBlockReason(c.key);
    // The second tap comes while the first request is still out, and must not send another or open
    // a second popup.
    card->onClickBlockReason(c.key);
    ASSERT_TRUE(WaitForQuietWire(c.name));
    EXPECT_EQ(RequestsTo("/api/blockdesc").size(), 1u) << c.name << ": two taps, one request";
    EXPECT_EQ(Field("/api/blockdesc", "report_type"), "4");
    EXPECT_EQ(Field("/api/blockdesc", "target_key"), std::to_string(c.key));
    if (c.shown.empty()) {
      auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_H>();
      ASSERT_NE(popup, nullptr) << c.name;
      EXPECT_EQ(popup->TextAdditionalDesc()->text, TxtMgr::Get("Title_Block_Reason_Popup_Desc"));
      // Hidden before the next case, so that a lookup of a loaded popup there cannot find this
      // one.
      gm().HideUIByTypeName(popup->kTypeName);
    } else {
      auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
      ASSERT_NE(popup, nullptr) << c.name;
      EXPECT_EQ(popup->Title()->text, c.shown) << c.name;
      gm().HideUIByTypeName(popup->kTypeName);
    }
    Settle();
  }
  // The appeal opens the support channel in the browser (only a web address is ever opened).
  card->onClickBlockRequest();
  // An assertion and not an expectation, because back() on an empty container is undefined.
  ASSERT_FALSE(host().device().openedUrls.empty());
  EXPECT_EQ(host().device().openedUrls.back(), gm().Settings().supportChannelUrl);
}

TEST_F(WorkroomTest, RowsShowAtMostTheirCardsAndTheEmptyTextWithoutRecords) {
  BootTo(Who::SampleWriter);
  // Seven records against five cards: the row fills its five and offers the rest through the
  // see-more button. The joined row gets none, so its empty text shows instead.
  server().SetFault("/api/myworldmakelist", Once(Replying(WorldsReply(7))));
  server().SetFault("/api/worldauthlist", Once(Replying(WorldsReply(0))));
  OpenWorkroom();
  UI::UI_ContentsUnit_Workroom_WorldList* owner = Workroom()->ownerWorldList;
  UI::UI_ContentsUnit_Workroom_WorldList* member = Workroom()->memberWorldList;
  EXPECT_EQ(owner->ShownCards(), 5);
  EXPECT_TRUE(owner->btnSeeMore->gameObject().activeSelf());
  EXPECT_FALSE(owner->textEmpty->gameObject().activeSelf());
  EXPECT_TRUE(owner->units[0]->btnEdit->gameObject().activeSelf()) << "created worlds are edited here";
  EXPECT_EQ(member->ShownCards(), 0);
  EXPECT_FALSE(member->btnSeeMore->gameObject().activeSelf());
  EXPECT_TRUE(member->textEmpty->gameObject().activeSelf());
  EXPECT_EQ(member->textEmpty->text, TxtMgr::Get("Empty_Joined_World"));

  // Joined worlds are never edited here.
  gm().SendMessage(WorldAddedMessage(1), true);
  // Both faults were used up by the first load, so this reload brings the server's own worlds to
  // the joined row.
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  for (UI::UI_ContentsUnit_World_Small* card : member->units)
    if (card->gameObject().activeSelf()) {
      EXPECT_FALSE(card->btnEdit->gameObject().activeSelf());
    }
}

TEST_F(WorkroomTest, GoToWorkRoomShowsTheAskedTab) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  // Tab 0 comes twice: first as the tab already selected, then as a way back from tab 2. The home
  // tab is shown in between, so each message has to switch the page's tab as well as the inner
  // one.
  for (int tab : {0, 1, 2, 0}) {
    Page()->ForceClickTab(UI::UI_Page_Main::kHomeTab);
    platform::MessageBroker::Default().Publish(GoToWorkRoomMessage(tab));
    host().RunFrames(1);
    EXPECT_EQ(Current<GameState::StateMain>()->CurrentTabIndex(), UI::UI_Page_Main::kWorkroomTab);
    EXPECT_EQ(Workroom()->TabIndex(), tab);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Workroom()->objTabContents[i]->activeSelf(), i == tab) << tab << " " << i;
  }
}

TEST_F(WorkroomTest, TapsOpenTheirScreens) {
  struct Case {
    const char* name;
    Who who;
    // A function and not a pointer, since the button exists only after the case has booted and
    // opened the workroom.
    std::function<platform::Component*(UI_Main_Contents_Workroom&)> button;
    int tab;
    const char* state;
  } cases[] = {
      {"dashboard", Who::SampleWriter, [](UI_Main_Contents_Workroom& r) { return r.btnDashboard; }, 0,
       "StateDashboard"},
      {"request list", Who::SampleWriter, [](UI_Main_Contents_Workroom& r) { return r.btnRequestList; }, 0,
       "StateWorldRequestList"},
      {"created worlds", Who::SampleWriter, [](UI_Main_Contents_Workroom& r) { return r.ownerWorldList->btnSeeMore; },
       0, "StateWorldList"},
      {"a world", Who::SampleWriter, [](UI_Main_Contents_Workroom& r) { return r.ownerWorldList->units[0]->btnMain; },
       0, "StateWorldHome"},
      {"all novels", Who::SampleWriter, [](UI_Main_Contents_Workroom& r) { return r.allNovelList->btnSeeMore; }, 2,
       "StateWorkroomNovelList"},
      {"a novel", Who::SampleWriter, [](UI_Main_Contents_Workroom& r) { return r.allNovelList->units[0]->btnAction; },
       2, "StateNovel"},
      {"a novel's settings", Who::SampleWriter,
       [](UI_Main_Contents_Workroom& r) { return r.allNovelList->editButtons[0]; }, 2, "StateEditNovel"},
      {"writer registration", Who::SampleUser, [](UI_Main_Contents_Workroom& r) { return r.btnWriterRegist; }, 2,
       "StateWriterRegister"},
  };
  // Every case boots anew because its tap leaves the main screen. The case's tab is shown first so
  // that the button can be reached by a tap.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootTo(c.who);
    OpenWorkroom();
    ShowTab(c.tab);
    EXPECT_TRUE(Tapped(c.button(*Workroom()))) << c.name;
    EXPECT_TRUE(RunUntil([&] { return CurrentStateName() == c.state; }, c.name)) << c.name;
  }
}

TEST_F(WorkroomTest, AListThatWillNotReadLeavesItsRowAndTheNextListStillComes) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  const int shown = Workroom()->ownerWorldList->ShownCards();
  // An unreadable body and an error code must be handled alike: the row keeps the cards it had,
  // and the routine goes on to the lists after it. The entries come last, so one request for them
  // shows that the whole chain ran.
  for (Fault fault : {Failing(Fault::Garbage), Replying(R"({"result":{"err":9,"msg":""}})")}) {
    server().SetFault("/api/myworldmakelist", Once(fault));
    ForgetRequests();
    gm().SendMessage(RefreshMessage(eRefreshType::Workroom), true);
    ASSERT_TRUE(WaitForQuietWire("the reload"));
    EXPECT_EQ(Workroom()->ownerWorldList->ShownCards(), shown);
    EXPECT_EQ(RequestsTo("/api/worldauthlist").size(), 1u);
    EXPECT_EQ(RequestsTo(kEntries).size(), 1u);
  }
}

TEST_F(WorkroomTest, AScreenOpenedWhileTheEntriesAreOutGetsThemOnItsReturn) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  server().SetFault(kEntries, Held());
  server().SetFault("/api/myworldmakelist", Held());
  gm().SendMessage(RefreshMessage(eRefreshType::Workroom), true);
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount("/api/myworldmakelist") == 1; }, "the reload out"));
  // The reload is still waiting for its first list, so the entries have not been asked yet.
  // Clearing now leaves only the world list held, and the entries go out later, while the
  // dashboard is open.
  server().ClearFaults();
  ASSERT_EQ(host().Tap(&Workroom()->btnDashboard->gameObject()), platform::TapResult::Clicked);
  host().RunFrames(2);
  // Released before waiting for the dashboard, as requests queue behind a held one and a screen
  // that loads something could not come up.
  server().ReleaseHeld("/api/myworldmakelist");
  ASSERT_TRUE(WaitForState("StateDashboard"));
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  gm().PopStateAsync(nullptr);
  ASSERT_TRUE(WaitForState("StateMain"));
  host().RunFrames(1);
  EXPECT_EQ(Keys().size(), 20u);
  // The load must also have ended properly; a mark left set while the view was hidden would stop
  // all further paging.
  EXPECT_FALSE(Workroom()->IsCommunicatingCategory());
}

TEST_F(WorkroomTest, ANewNovelShowsInBothRowsAfterTheWorkroomRefresh) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  int bookKey = 0;
  // Set by both callbacks, so a refused insert ends the wait and then fails on the key, still 0,
  // instead of running into a timeout.
  bool done = false;
  BookRequests::ReqBookInsert(
      301, 1, "", "달빛 공방의 새 이야기", "한 줄 소개", "줄거리", "", R"([{"tag_genre_key":2,"genre_nm":"판타지"}])",
      false,
      [&](const BookInsert_Ack& ack) {
        bookKey = ack.book_key;
        done = true;
      },
      [&](const Http_Ack_Error&) { done = true; }, HttpConnector::Receiver::Other());
  ASSERT_TRUE(RunUntil([&] { return done; }, "the new novel"));
  ASSERT_GT(bookKey, 0);
  // Shows that the new novel is not there beforehand, so that finding it below is the work of the
  // refresh.
  EXPECT_NE(Workroom()->allNovelList->units[0]->BookKey(), bookKey);
  gm().SendMessage(RefreshMessage(eRefreshType::Workroom), true);
  ASSERT_TRUE(WaitForQuietWire("the refresh"));
  EXPECT_EQ(Workroom()->writingNovelList->units[0]->BookKey(), bookKey);
  EXPECT_EQ(Workroom()->allNovelList->units[0]->BookKey(), bookKey);
}

TEST_F(WorkroomTest, EachTabsPullReloadsThatTabOnlyAndEnds) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  struct Case {
    const char* name;
    // A pointer to member, applied with ->* to the workroom at hand, lets the table name a checker
    // without holding a view.
    UI::ScrollTopChecker* UI_Main_Contents_Workroom::*checker;
    // For worlds and novels this is the second list of the tab, so a request to it also shows that
    // the first one was got through. notAsked is a list of another tab.
    const char* asked;
    const char* notAsked;
  } cases[] = {
      {"worlds", &UI_Main_Contents_Workroom::topCheckerWorld, "/api/worldauthlist", kEntries},
      {"entries", &UI_Main_Contents_Workroom::topCheckerWorldCategory, kEntries, "/api/myworldmakelist"},
      {"novels", &UI_Main_Contents_Workroom::topCheckerNovel, "/api/mybooklist1", kEntries},
  };
  for (const Case& c : cases) {
    ForgetRequests();
    UI::ScrollTopChecker* checker = Workroom()->*c.checker;
    ASSERT_TRUE(checker->onRefresh()) << c.name;
    // Read before any frame runs, so the flag has to be set by the pull itself and not by a later
    // step of its routine.
    EXPECT_TRUE(Workroom()->isReloading);
    ASSERT_TRUE(WaitForQuietWire(c.name));
    EXPECT_EQ(RequestsTo(c.asked).size(), 1u) << c.name;
    EXPECT_TRUE(RequestsTo(c.notAsked).empty()) << c.name;
    EXPECT_FALSE(Workroom()->isReloading) << c.name;
  }
}

TEST_F(WorkroomTest, AnswersThatComeAfterTheMainScreenWentReachNothing) {
  BootTo(Who::SampleWriter);
  OpenWorkroom();
  server().SetFault("/api/myworldmakelist", Held());
  gm().SendMessage(RefreshMessage(eRefreshType::Workroom), true);
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount("/api/myworldmakelist") == 1; }, "the reload out"));
  server().ClearFaults();
  // The next screen's own requests wait in the queue behind the held one.
  gm().ChangeStateAsync<GameState::StateWorldMailbox>(std::make_shared<LoadStateParam>(), nullptr, false);
  // Gives the state change time to go ahead while the reload's answer is still held back.
  host().RunFrames(10);
  server().ReleaseHeld("/api/myworldmakelist");
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
  // The released answer still arrives. What is tested is that it finds no receiver: the app runs
  // on, and the state stays the mailbox.
  ASSERT_TRUE(WaitForQuietWire("the answer to no one"));
  EXPECT_EQ(Current<GameState::StateMain>(), nullptr);
  host().RunFrames(5);
  EXPECT_EQ(CurrentStateName(), "StateWorldMailbox");
}

TEST_F(WorkroomTest, EachNovelRowsSeeMoreOpensItsKindOfList) {
  for (bool writing : {true, false}) {
    BootTo(Who::SampleWriter);
    OpenWorkroom();
    ShowTab(UI_Main_Contents_Workroom::kTabNovel);
    UI::UI_ContentsUnit_Workroom_NovelList* row = writing ? Workroom()->writingNovelList : Workroom()->allNovelList;
    // Calls the handler directly, since the subject is the parameter it passes on, not whether the
    // button can be tapped.
    row->OnClickSeeMore();
    ASSERT_TRUE(WaitForState("StateWorkroomNovelList"));
    auto* list = Current<GameState::StateWorkroomNovelList>();
    ASSERT_NE(list, nullptr);
    // The cast gives null when the state was opened with another kind of parameter, which the next
    // check reports.
    auto param = std::dynamic_pointer_cast<WorkroomNovelListStateParam>(list->CachedStateParam());
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->isWritingNovel, writing);
  }
}

}  // namespace
