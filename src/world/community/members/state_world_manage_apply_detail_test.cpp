/*
 * Drives the review screen for submitted pages against a scripted server and checks both the
 * requests sent and what the page then holds. Most tests set the server's answers, open the screen
 * through OpenReview and act on rows or pagers, then compare record keys, popups and paths.
 * Waiting pages get keys from 100 and decided ones from 500, so a key tells which list a row came
 * from. The request log is shared by a whole test, so it is cleared before the step whose requests
 * are counted.
 */
#include "world/community/members/state_world_manage_apply_detail.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "services/utilities/utilities.h"
#include "services/world/manage_world_category_detail_state_param.h"
#include "services/world/world_common_state_param.h"
#include "testing/feature_fixture.h"
#include "world/community/members/ui_contents_unit_apply_world.h"
#include "world/community/members/ui_page_world_manage_apply_detail.h"
#include "world/sheets/view/state_world_sheet_view.h"
#include "world/sheets/view/ui_contents_unit_character_approval_view.h"
#include "world/sheets/view/ui_popup_world_category_detail_v2.h"

namespace {

using GameState::StateWorldManage_ApplyDetail;
using UI::UI_ContentsUnit_Apply_World;
using UI::UI_Page_World_Manage_ApplyDetail;

constexpr const char* kProgress = "/api/worldmanagement/detailprogress";
constexpr const char* kCompleted = "/api/worldmanagement/detailcompleted";
constexpr const char* kSubmit = "/api/worldmanagement/detailsubmit";
constexpr const char* kComponents = "/api/worldpagehome/charactercomponent/list";

// Builds one page record as the server sends it. The texts and the member derive from the key: key
// 100 gives user 1000, nickname \"작가100\" and title \"페이지 100\". A decision time is set only when
// allow isn't 0, as a waiting page has none.
nlohmann::json Record(int key, int allow, int catalog = 1) {
  return {{"world_list_detail_key", key},
          {"user_key", 900 + key},
          {"nick_nm", "작가" + std::to_string(key)},
          {"lv", 3},
          {"profile_url", ""},
          {"title", "인물"},
          {"catalog_key", catalog},
          {"img_url", ""},
          {"dtitle", "페이지 " + std::to_string(key)},
          {"intro", "소개"},
          {"content", "본문"},
          {"position_info", ""},
          {"allow_yn", allow},
          {"user_block_type", 0},
          {"create_dt", "2026-12-20 09:05:00"},
          {"allow_dt", allow ? "2026-12-21 10:00:00" : ""},
          {"block_type", 0}};
}

// Builds a whole list reply with consecutive keys: List(100, 3, 0) holds 100, 101 and 102. A
// nonzero err makes it a refusal that still parses, so List(0, 0, 0, 9) is error 9 with no rows.
std::string List(int first, int count, int allow, int err = 0) {
  nlohmann::json data = nlohmann::json::array();
  for (int k = first; k < first + count; ++k) data.push_back(Record(k, allow));
  return nlohmann::json{{"result", {{"err", err}}},
                        {"world_detail", {{"last_page", 1}, {"total", data.size()}, {"data", data}}}}
      .dump();
}

// Keeps the list's order, so comparing keys checks the order of rows as well as which ones are
// there.
std::vector<int> Keys(const std::vector<WorldDetailStructure>& records) {
  std::vector<int> keys;
  for (const WorldDetailStructure& r : records) keys.push_back(r.world_list_detail_key);
  return keys;
}

class StateWorldManageApplyDetailTest : public testhost::FeatureFixture {
 protected:
  // Every test of this fixture starts signed in, because the screen asks for its lists only with a
  // token. The toast is loaded here so that its text can be looked up after an approval.
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
  }

  // Both lists answer from these pages: the waiting ones `waiting` a page, the decided ones `decided`.
  void Serve(int waiting, int decided) {
    // Only page 1 has rows. A further page comes back empty, which is what ends a list whose first
    // page was full.
    server().AddRoute("POST", kProgress, [waiting](const backend::RecordedRequest& r) {
      return backend::Reply{200, r.Field("page") == "1" ? List(100, waiting, 0) : List(0, 0, 0)};
    });
    server().AddRoute("POST", kCompleted, [decided](const backend::RecordedRequest& r) {
      return backend::Reply{200, r.Field("page") == "1" ? List(500, decided, 1) : List(0, 0, 1)};
    });
  }

  // Clears the log first, so that afterwards it holds just the requests of this opening. Returns a
  // bool so that the caller can stop its own test with ASSERT_TRUE.
  bool OpenReview(int worldKey) {
    ForgetRequests();
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = worldKey;
    param->worldTitle = "심사 도서관";
    param->world_type_for_ga = 1;
    gm().PushStateAsync<StateWorldManage_ApplyDetail>(param);
    // The lists load in a routine of their own, so the state can be in front while they are still
    // on the way. Reading records before the wire is quiet would see empty lists.
    return WaitForState("StateWorldManage_ApplyDetail") && Settle() && WaitForQuietWire("both first pages");
  }

  // Gives the review only while it is the current state. Page() searches for the state instead, so
  // it also works while a viewer covers the list.
  StateWorldManage_ApplyDetail* State() { return Current<StateWorldManage_ApplyDetail>(); }
  UI_Page_World_Manage_ApplyDetail* Page() {
    auto* state = gm().FindState<StateWorldManage_ApplyDetail>(true);
    return state ? state->uiPage() : nullptr;
  }
  // The row that shows the page, found among the made rows.
  static UI_ContentsUnit_Apply_World* Find(platform::GameObject* node, int key) {
    // Goes through the children depth first and returns the first row with this key, or null when
    // no made row shows it.
    if (auto* row = node->GetComponent<UI_ContentsUnit_Apply_World>(); row && row->WorldListDetailKey() == key)
      return row;
    for (size_t i = 0; i < node->childCount(); ++i)
      if (UI_ContentsUnit_Apply_World* row = Find(node->child(i), key)) return row;
    return nullptr;
  }
  UI_ContentsUnit_Apply_World* Row(int key) {
    for (UI::InfinityScrollView* list : {Page()->scrollProgress, Page()->scrollComplete})
      if (UI_ContentsUnit_Apply_World* row = Find(&list->gameObject(), key)) return row;
    return nullptr;
  }
  // An ASSERT that fails in here ends only this helper, not the test that called it. The checks
  // after the call still run and report what is missing.
  void Answer(UI::ePopupResult result) {
    auto* confirm = gm().GetUILoaded<UI::UI_Popup_Common_B>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->gameObject().activeInHierarchy());
    confirm->onResult(result);
    WaitForQuietWire("the answer's request");
  }
  // An absent popup and a hidden one both give an empty text, so comparing with \"\" means that no
  // error is on screen.
  std::string ErrorPopupText() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return popup && popup->gameObject().activeInHierarchy() ? popup->txtContents->text : "";
  }
};

TEST_F(StateWorldManageApplyDetailTest, LoadsBothListsInOrderAndShowsTheWaitingTab) {
  Serve(3, 2);
  ASSERT_TRUE(OpenReview(101));
  // The second request goes out only after the first is answered, so this order is fixed and not a
  // matter of timing.
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{kProgress, kCompleted}));
  for (const char* path : {kProgress, kCompleted}) {
    SCOPED_TRACE(path);
    ASSERT_EQ(RequestsTo(path).size(), 1u);
    EXPECT_EQ(RequestsTo(path)[0].Field("world_key"), "101");
    EXPECT_EQ(RequestsTo(path)[0].Field("page"), "1");
    EXPECT_EQ(RequestsTo(path)[0].Field("paginate"), "20");
  }
  UI_Page_World_Manage_ApplyDetail* page = Page();
  EXPECT_EQ(Keys(page->ProgressRecords()), (std::vector<int>{100, 101, 102}));
  EXPECT_EQ(Keys(page->CompleteRecords()), (std::vector<int>{500, 501}));
  // The server's records carry no such flag. It is set on the way into the page and has to match
  // the list the record is in.
  for (const WorldDetailStructure& r : page->CompleteRecords()) EXPECT_TRUE(r.isComplete);
  for (const WorldDetailStructure& r : page->ProgressRecords()) EXPECT_FALSE(r.isComplete);
  EXPECT_TRUE(page->scrollProgress->gameObject().activeSelf());
  EXPECT_FALSE(page->scrollComplete->gameObject().activeSelf());
  EXPECT_FALSE(page->objEmptyProgress->activeSelf());
  // 3 and 2 rows are fewer than the 20 asked for, so both pagers know at once that nothing
  // follows.
  EXPECT_TRUE(page->progressPager.IsEndOfData() && page->completePager.IsEndOfData());
  page->OnClickTab(UI_Page_World_Manage_ApplyDetail::kTabComplete, 0, nullptr);
  EXPECT_FALSE(page->scrollProgress->gameObject().activeSelf());
  EXPECT_TRUE(page->scrollComplete->gameObject().activeSelf());
}

TEST_F(StateWorldManageApplyDetailTest, ARefusedListStaysEmptyTellsWhyAndTheOtherStillLoads) {
  struct Case {
    const char* name;
    const char* refused;
    const char* other;
  } cases[] = {{"waiting", kProgress, kCompleted}, {"decided", kCompleted, kProgress}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(3, 2);
    // The fault answers in place of the route from Serve for this one path, so the other list
    // still gets its rows.
    server().SetFault(c.refused, testhost::Replying(List(0, 0, 0, 9)));
    ASSERT_TRUE(OpenReview(101));
    EXPECT_EQ(RequestsTo(c.other).size(), 1u);
    EXPECT_EQ(ErrorPopupText(), TxtMgr::Get("Popup_Desc_Server_Err", 9));
    // Compared as a std::string, since comparing two char pointers would compare addresses.
    const bool waiting = c.refused == std::string(kProgress);
    EXPECT_TRUE((waiting ? Page()->ProgressRecords() : Page()->CompleteRecords()).empty());
    EXPECT_EQ((waiting ? Page()->CompleteRecords() : Page()->ProgressRecords()).size(), waiting ? 2u : 3u);
    // A refused list must not start its pager, or scrolling would ask for page 2 of a list that
    // never had a page 1.
    EXPECT_FALSE(waiting ? Page()->progressPager.IsSetData() : Page()->completePager.IsSetData()) << "no paging";
    // The popup, the fault and the screen all have to go before the next case. A popup left over
    // would satisfy that case's check without a new refusal.
    if (auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>()) gm().DestroyUI(popup);
    server().ClearFaults();
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(StateWorldManageApplyDetailTest, AFailedFurtherPageIsAskedAgain) {
  // A full page of 20 rows leaves the pager open, although List reports a last page of 1: the end
  // is judged by the rows received.
  Serve(20, 20);
  ASSERT_TRUE(OpenReview(101));
  UI_Page_World_Manage_ApplyDetail* page = Page();
  ASSERT_FALSE(page->progressPager.IsEndOfData());
  server().SetFault(kProgress, testhost::Replying(List(0, 0, 0, 9)));
  ForgetRequests();
  // The first call takes the single fetch the lists share. The second comes while that one is out
  // and is dropped, so the decided list sends nothing.
  page->OnReachEndOfProgressScroll();
  page->OnReachEndOfCompleteScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{kProgress})) << "one fetch at a time for both lists";
  // The page number moves only on success. Had it gone to 2 here, the retry would ask for page 3
  // and 20 records would be skipped.
  EXPECT_EQ(page->progressPager.CurPage(), 1);
  EXPECT_EQ(ErrorPopupText(), TxtMgr::Get("Popup_Desc_Server_Err", 9));
  server().ClearFaults();
  ForgetRequests();
  page->OnReachEndOfProgressScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2 again"));
  ASSERT_EQ(RequestsTo(kProgress).size(), 1u);
  EXPECT_EQ(RequestsTo(kProgress)[0].Field("page"), "2");
  EXPECT_TRUE(page->progressPager.IsEndOfData()) << "an empty page ends the list";
  EXPECT_EQ(page->ProgressRecords().size(), 20u);
}

TEST_F(StateWorldManageApplyDetailTest, CardApprovalMovesTheRowToTheTopOfTheDecidedList) {
  // The review's store: a decision moves a page from the waiting pages to the front of the decided ones.
  auto waitingPages = std::make_shared<std::vector<nlohmann::json>>();
  auto decidedPages = std::make_shared<std::vector<nlohmann::json>>();
  for (int k = 100; k < 103; ++k) waitingPages->push_back(Record(k, 0));
  decidedPages->push_back(Record(500, 1));
  auto listOf = [](const std::vector<nlohmann::json>& records) {
    // Starts from an accepted reply without rows and adds the stored ones, so each call gives the
    // store as it stands at that moment.
    nlohmann::json body = nlohmann::json::parse(List(0, 0, 0));
    for (const nlohmann::json& r : records) body["world_detail"]["data"].push_back(r);
    return backend::Reply{200, body.dump()};
  };
  server().AddRoute("POST", kProgress, [=](const backend::RecordedRequest&) { return listOf(*waitingPages); });
  server().AddRoute("POST", kCompleted, [=](const backend::RecordedRequest&) { return listOf(*decidedPages); });
  server().AddRoute("POST", kSubmit, [=](const backend::RecordedRequest& r) {
    // A request without the field counts as key 0, which no stored page has, so it ends in the
    // refusal below.
    const int key = std::stoi(r.Field("world_list_detail_key").value_or("0"));
    for (auto it = waitingPages->begin(); it != waitingPages->end(); ++it) {
      if ((*it)["world_list_detail_key"] != key) continue;
      // Copied before the erase, which destroys the element the iterator points to.
      nlohmann::json decided = *it;
      decided["allow_yn"] = std::stoi(r.Field("allow_yn").value_or("0"));
      decided["allow_dt"] = "2026-12-28 00:00:00";
      waitingPages->erase(it);
      decidedPages->insert(decidedPages->begin(), decided);
      return backend::Reply{200, R"({"result":{"err":0,"msg":""}})"};
    }
    return backend::Reply{200, R"({"result":{"err":4,"msg":""}})"};
  });
  ASSERT_TRUE(OpenReview(101));
  UI_Page_World_Manage_ApplyDetail* page = Page();
  const int key = 101;
  UI_ContentsUnit_Apply_World* row = Row(key);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->onClickConfirm);
  ForgetRequests();
  // Pressing the row's button only opens the question. Nothing may be sent before it is answered
  // with yes.
  row->onClickConfirm(*row);
  auto* question = gm().GetUILoaded<UI::UI_Popup_Common_B>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->TxtContents()->text, TxtMgr::Get("Req_World_Detail_Apply"));
  Answer(UI::ePopupResult::Yes);
  const auto sent = RequestsTo(kSubmit);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("world_list_detail_key"), std::to_string(key));
  EXPECT_EQ(sent[0].Field("allow_yn"), "1");
  // Key 101 leaves 100, 101, 102 and goes in front of 500. The page does this itself: no list is
  // asked for again before the screen is reopened.
  EXPECT_EQ(Keys(page->ProgressRecords()), (std::vector<int>{100, 102}));
  const std::vector<WorldDetailStructure> now = page->CompleteRecords();
  ASSERT_EQ(Keys(now), (std::vector<int>{key, 500}));
  EXPECT_EQ(now.front().allow_yn, 1);
  EXPECT_TRUE(now.front().isComplete);
  // The submit reply carries no time, so the moved record has to get its decision time on the
  // client.
  EXPECT_FALSE(now.front().allow_dt.empty()) << "the decision time";
  EXPECT_NE(FindText(TxtMgr::Get("Alert_Apply")), nullptr) << "the toast";
  // The moved row is looked up only after the switch to the decided tab and a settle, which give
  // that list the time to lay out its rows.
  page->OnClickTab(UI_Page_World_Manage_ApplyDetail::kTabComplete, 0, nullptr);
  Settle();
  UI_ContentsUnit_Apply_World* moved = Row(key);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->txtTime->text, Utilities::GetPrevTimeFormat(now.front().allow_dt));
  EXPECT_TRUE(moved->objApproved->activeSelf());
  EXPECT_EQ(moved->unitCard->textConfirm->text, TxtMgr::Get("Apply"));
  // A decided page can't be decided again from its card, so the button now only tells the outcome.
  EXPECT_FALSE(moved->unitCard->btnConfirm->interactable);
  // Opened again, the screen lists it among the decided pages.
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(OpenReview(101));
  // The second opening reads the server's store, so equal keys prove that the local move and the
  // server's agree.
  EXPECT_EQ(Keys(Page()->ProgressRecords()), (std::vector<int>{100, 102}));
  EXPECT_EQ(Keys(Page()->CompleteRecords()), (std::vector<int>{key, 500}));
}

// Both cases run on one open screen. That works because neither may change a list, so the second
// case starts from the same rows, and a wrong move in the first would show in both.
TEST_F(StateWorldManageApplyDetailTest, ARefusedOrDeclinedApprovalMovesNothing) {
  struct Case {
    const char* name;
    UI::ePopupResult answer;
    bool sends;
    std::string popup;
  } cases[] = {{"no", UI::ePopupResult::No, false, ""},
               {"refused", UI::ePopupResult::Yes, true, TxtMgr::Get("Popup_Desc_Server_Err", 9)}};
  Serve(2, 1);
  ASSERT_TRUE(OpenReview(101));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for the \"no\" case too, where it must stay unused: declining sends no request, so the
    // refusal can't reach the screen.
    server().SetFault(kSubmit, testhost::Replying(R"({"result":{"err":9,"msg":""}})"));
    UI_ContentsUnit_Apply_World* row = Row(100);
    ASSERT_NE(row, nullptr);
    ForgetRequests();
    row->onClickConfirm(*row);
    Answer(c.answer);
    EXPECT_EQ(RequestsTo(kSubmit).size(), c.sends ? 1u : 0u);
    // The row must stay until the server accepts. Moving it on the answer alone would show a
    // decision that was never stored.
    EXPECT_EQ(Keys(Page()->ProgressRecords()), (std::vector<int>{100, 101}));
    EXPECT_EQ(Keys(Page()->CompleteRecords()), (std::vector<int>{500}));
    EXPECT_EQ(ErrorPopupText(), c.popup);
    EXPECT_EQ(FindText(TxtMgr::Get("Alert_Apply")), nullptr);
    if (auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>()) gm().DestroyUI(popup);
  }
}

// The record's category picks the viewer: here 2 opens the character view and 1 the building view.
// The third case opens from the decided tab, so that the approved flag is seen in both values.
TEST_F(StateWorldManageApplyDetailTest, TheViewerOpensByCategoryWithTheTabsStanding) {
  struct Case {
    const char* name;
    int catalog;
    int tab;
    const char* viewer;
    bool approved;
  } cases[] = {{"a waiting character", 2, 0, "StateWorldCharacterView", false},
               {"a waiting page", 1, 0, "StateWorldBuildingView", false},
               {"a decided page", 1, 1, "StateWorldBuildingView", true}};
  server().SetFault(kComponents, testhost::Replying(R"({"result":{"err":0,"msg":""},"components":[]})"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int catalog = c.catalog;
    // The category is copied into the route, which answers later, when the screen asks for its
    // list.
    server().AddRoute("POST", kProgress, [catalog](const backend::RecordedRequest&) {
      nlohmann::json body = nlohmann::json::parse(List(100, 1, 0));
      body["world_detail"]["data"][0]["catalog_key"] = catalog;
      return backend::Reply{200, body.dump()};
    });
    server().AddRoute("POST", kCompleted, [](const backend::RecordedRequest&) {
      return backend::Reply{200, List(500, 1, 1)};
    });
    ASSERT_TRUE(OpenReview(101));
    // Goes through the tab bar as a tap would, so that bar and list agree on which tab is open.
    Page()->tabBar->SetIndex(c.tab, true);
    Settle();
    // Each list has a single row: 100 when waiting, 500 when decided.
    UI_ContentsUnit_Apply_World* row = Row(c.tab == 0 ? 100 : 500);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->onClickSeeMore);
    row->onClickSeeMore(*row);
    ASSERT_TRUE(WaitForState(c.viewer));
    auto* viewer = Current<GameState::AbstractGameState>();
    // The parameter may already have moved from the state into its cache, so the cached one is
    // read first.
    auto param = std::dynamic_pointer_cast<ManageWorldCategoryDetailStateParam>(
        viewer->CachedStateParam() ? viewer->CachedStateParam() : viewer->StateParam);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->stateFrom, EGameState::WorldManageApplyDetail);
    EXPECT_EQ(param->isApproved, c.approved);
    EXPECT_EQ(param->worldListDetailKey, c.tab == 0 ? 100 : 500);
    EXPECT_EQ(param->worldKey, 101);
    EXPECT_EQ(param->data.title, c.tab == 0 ? "페이지 100" : "페이지 500");
    EXPECT_EQ(param->data.listTitle, "인물");
    EXPECT_EQ(param->allow_yn, c.tab == 0 ? 0 : 1);
    // Two steps back: the first closes the viewer and must land on the review, the second leaves
    // the review for the main screen, where the next case begins.
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateWorldManage_ApplyDetail"));
    Settle();
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    Settle();
  }
}

TEST_F(StateWorldManageApplyDetailTest, ARefusalInTheViewerLandsWhenTheListShowsAgain) {
  server().SetFault(kComponents, testhost::Replying(R"({"result":{"err":0,"msg":""},"components":[]})"));
  server().SetFault(kSubmit, testhost::Replying(R"({"result":{"err":0,"msg":""}})"));
  Serve(2, 0);
  ASSERT_TRUE(OpenReview(101));
  EXPECT_TRUE(Page()->objEmptyComplete->activeSelf());
  UI_ContentsUnit_Apply_World* row = Row(100);
  ASSERT_NE(row, nullptr);
  row->onClickSeeMore(*row);
  ASSERT_TRUE(WaitForState("StateWorldBuildingView"));
  auto* viewer = Current<GameState::StateWorldSheetView>();
  // The viewer can be the current state before its popup and approval bar exist, so the button is
  // pressed only once both are there.
  ASSERT_TRUE(RunUntil([&] { return viewer->Popup() && viewer->Popup()->UnitApproval(); }, "the review bar"));
  ForgetRequests();
  // The cancel button is the refusal. Like an approval it asks first, and sends only after yes.
  viewer->Popup()->UnitApproval()->BtnCancel()->onClick().OnNext();
  // While the viewer still covers the list, the decision is held, not shown.
  bool heldWhileHidden = false;
  auto* question = gm().GetUILoaded<UI::UI_Popup_Common_B>();
  ASSERT_NE(question, nullptr);
  question->onResult(UI::ePopupResult::Yes);
  ASSERT_TRUE(RunUntil(
      [&] {
        auto* state = gm().FindState<StateWorldManage_ApplyDetail>(true);
        // Sampled on every pass, because the held state is gone once the list is back. While the
        // refresh is pending both waiting rows must still be there; the last sample taken is kept
        // for the check below.
        if (state && state->NeedRefreshUnit()) heldWhileHidden = Keys(Page()->ProgressRecords()).size() == 2;
        return Current<StateWorldManage_ApplyDetail>() != nullptr && !gm().IsChanging();
      },
      "the return"));
  Settle();
  EXPECT_TRUE(heldWhileHidden);
  ASSERT_EQ(RequestsTo(kSubmit).size(), 1u);
  // 2 stands for a refusal and 1 for an approval, the same values the records carry in allow_yn.
  EXPECT_EQ(RequestsTo(kSubmit)[0].Field("allow_yn"), "2");
  EXPECT_FALSE(State()->NeedRefreshUnit());
  // By now the held refusal has been applied: of 100 and 101 only 101 waits, and 100 is the first
  // decided page, so the empty marker of that list goes.
  EXPECT_EQ(Keys(Page()->ProgressRecords()), (std::vector<int>{101}));
  ASSERT_EQ(Keys(Page()->CompleteRecords()), (std::vector<int>{100}));
  EXPECT_EQ(Page()->CompleteRecords().front().allow_yn, 2);
  EXPECT_FALSE(Page()->objEmptyComplete->activeSelf());
}

// Each case names a row and the marks it must show. Exactly one of the three marks may be on,
// picked by allow: 0 under review, 1 approved, 2 refused.
TEST_F(StateWorldManageApplyDetailTest, ARowShowsItsRecordsMarkTimeAndMember) {
  struct Case {
    const char* name;
    int key;
    int allow;
    int blocked;
    bool decided;
  } cases[] = {{"waiting", 100, 0, 0, false},
               {"waiting, blocked member", 101, 0, 1, false},
               {"approved", 500, 1, 0, true},
               {"refused", 501, 2, 0, true}};
  server().AddRoute("POST", kProgress, [](const backend::RecordedRequest&) {
    nlohmann::json body = nlohmann::json::parse(List(100, 2, 0));
    // Index 1 is the second row, so key 101 gets the blocked member here, and 501 becomes the
    // refused page in the route below.
    body["world_detail"]["data"][1]["user_block_type"] = 1;
    return backend::Reply{200, body.dump()};
  });
  server().AddRoute("POST", kCompleted, [](const backend::RecordedRequest&) {
    nlohmann::json body = nlohmann::json::parse(List(500, 2, 1));
    body["world_detail"]["data"][1]["allow_yn"] = 2;
    return backend::Reply{200, body.dump()};
  });
  ASSERT_TRUE(OpenReview(101));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Page()->OnClickTab(c.decided ? 1 : 0, -1, nullptr);
    Settle();
    UI_ContentsUnit_Apply_World* row = Row(c.key);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->Data().has_value());
    EXPECT_EQ(row->Data()->isComplete, c.decided);
    EXPECT_EQ(row->objReview->activeSelf(), c.allow == 0);
    EXPECT_EQ(row->objApproved->activeSelf(), c.allow == 1);
    EXPECT_EQ(row->objRefused->activeSelf(), c.allow == 2);
    // A waiting row tells when the page was submitted, a decided one when it was decided. The two
    // dates in Record differ, so taking the wrong field would fail.
    EXPECT_EQ(row->txtTime->text,
              Utilities::GetPrevTimeFormat(c.decided ? "2026-12-21 10:00:00" : "2026-12-20 09:05:00"));
    // Blocking a member replaces only the name on screen. The row keeps the real one, which the
    // profile needs.
    EXPECT_EQ(row->txtNickName->text, c.blocked ? TxtMgr::Get("Blocked_Nickname") : "작가" + std::to_string(c.key));
    EXPECT_FLOAT_EQ(row->txtNickName->color.a, c.blocked ? UI_ContentsUnit_Apply_World::kBlockedAlpha : 1.f);
    EXPECT_EQ(row->NickName(), "작가" + std::to_string(c.key)) << "the profile opens by the real name";
    EXPECT_EQ(row->txtCategory->text, TxtMgr::Get("World_Category_title", "인물"));
  }
  // A row given no page record keeps nothing of the one before.
  UI_ContentsUnit_Apply_World* row = Row(100);
  ASSERT_NE(row, nullptr);
  // Rows are reused while scrolling, so an update without a record has to clear the old one.
  // Otherwise a tap could act on a page the row no longer shows; -1 means no page.
  row->OnUpdateScroll(0, std::make_shared<UI::CellDataContainer>(), nullptr);
  EXPECT_FALSE(row->Data().has_value());
  EXPECT_EQ(row->WorldListDetailKey(), -1);
}

TEST_F(StateWorldManageApplyDetailTest, DecidingTheLastWaitingPageShowsItsEmptyMarker) {
  Serve(1, 0);
  ASSERT_TRUE(OpenReview(101));
  // Sent straight to the state while the page is visible, so the result is applied at once instead
  // of being held.
  State()->OnReceiveMessage(WorlCategoryResultMessage(true, 100));
  EXPECT_TRUE(Page()->ProgressRecords().empty());
  EXPECT_TRUE(Page()->objEmptyProgress->activeSelf());
  EXPECT_EQ(Page()->txtEmptyProgress->text, TxtMgr::Get("World_Detail_Manage_Empty_P"));
  EXPECT_FALSE(Page()->objEmptyComplete->activeSelf());
  // A result for a page no longer waiting changes nothing.
  State()->OnReceiveMessage(WorlCategoryResultMessage(false, 100));
  EXPECT_EQ(Page()->CompleteRecords().size(), 1u);
  EXPECT_EQ(Page()->CompleteRecords().front().allow_yn, 1);
}

TEST_F(StateWorldManageApplyDetailTest, LeavingWithTheFirstRequestOutShowsNothingLate) {
  Serve(3, 2);
  // A refusal that comes after the screen is gone shows nothing.
  server().AddRoute("POST", kProgress, [](const backend::RecordedRequest&) {
    return backend::Reply{200, List(0, 0, 0, 9)};
  });
  server().SetFault(kProgress, {backend::Fault::Delay, 200, "", 1.0, 1});
  auto param = std::make_shared<WorldCommonStateParam>();
  // Without the entry tween the screen is in front while the first answer is still on the wire.
  param->cmd = GameState::AbstractGameState::STOP_TWEENING;
  param->worldKey = 101;
  ForgetRequests();
  gm().PushStateAsync<StateWorldManage_ApplyDetail>(param);
  ASSERT_TRUE(WaitForState("StateWorldManage_ApplyDetail"));
  // Leaves while the delayed answer is out. The pop must not wait for it, and the routine has to
  // end quietly when it comes.
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(WaitForQuietWire("the late answer"));
  // Gives a late popup time to appear, so that the checks below don't pass merely because they ran
  // too early.
  AdvanceSeconds(1);
  EXPECT_EQ(CurrentStateName(), "StateMain");
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(ErrorPopupText(), "") << "no late popup";
}

}  // namespace

namespace {

// A fixture of its own, because the other one signs the sample user in before each test.
class GuestApplyDetailTest : public testhost::FeatureFixture {};

TEST_F(GuestApplyDetailTest, AGuestAsksNothing) {
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  ForgetRequests();
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = 101;
  gm().PushStateAsync<StateWorldManage_ApplyDetail>(param);
  // The screen still opens for a guest: only the list requests are left out, and the entry must
  // end as usual, with no state change pending.
  ASSERT_TRUE(WaitForState("StateWorldManage_ApplyDetail"));
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(RequestsTo(kProgress).empty());
  EXPECT_TRUE(RequestsTo(kCompleted).empty());
  EXPECT_FALSE(gm().IsChanging());
}

}  // namespace
