/*
 * Checks the member screen from its requests to its rows, menus and popups. StateWorldMembersTest
 * answers the list, transfer and banish requests from a ScriptedWorld whose members and errors a
 * test sets before acting; MembersOnTheBackendTest registers no such routes and works on the
 * backend's own sample worlds. A typical test opens the screen, picks a menu row or taps a node,
 * waits until no request is out, and then compares the list's records with what was sent. The
 * route handlers run on another thread than the test, so the scripted members are guarded by a
 * mutex and the error codes are atomic.
 */
#include "world/community/members/state_world_members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/ui_contents_unit_report.h"
#include "kit/boards/ui_popup_report.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/cells/ui_contents_unit_memberlist.h"
#include "net/http_connector.h"
#include "net/world_manage_requests.h"
#include "services/world/globals.h"
#include "services/world/world_common_state_param.h"
#include "testing/feature_fixture.h"
#include "world/community/members/ui_page_world_members.h"

namespace {

using GameState::StateWorldMembers;
using UI::UI_ContentsUnit_Memberlist;
using UI::UI_Page_World_Members;

constexpr int kWorld = 4401;
constexpr const char* kMembers = "/api/worldpagehome/members";
constexpr const char* kTransfer = "/api/worldmanagement/worldownertransfer";
constexpr const char* kBanish = "/api/worldmanagement/worldmemberwithdrawal";

// The two keys differ on purpose: member 2 has world_user_key 9002 and user_key 102, so a test can
// tell which of them a request sent. A transfer sends the user key and a banish the world user
// key.
nlohmann::json Member(int n, int role = 3) {
  return {{"world_user_key", 9000 + n}, {"user_key", 100 + n}, {"nick_nm", "멤버" + std::to_string(n)},
          {"profile_url", ""},          {"role", role},        {"userlv", n % 10},
          {"world_user_exp", n * 10},   {"user_block_type", 0}};
}

// An answer with a result and nothing else. Err(0) is the plain success that the transfer and
// banish routes give.
std::string Err(int err) { return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":""}})"; }

// A scripted world: its owner and members, paged as the backend pages them; a banish takes the member away.
struct ScriptedWorld {
  // Guards members, which a test refills while a handler may be reading them.
  std::mutex mutex;
  // Heads the list but isn't one of the members, so the total in an answer leaves the owner out.
  nlohmann::json owner = Member(0, 1);
  std::vector<nlohmann::json> members;
  // Set by the test while the backend's thread reads them.
  std::atomic<int> transferErr = 0;
  std::atomic<int> listErr = 0;

  // With 35 members and 30 a page, page 1 gives indexes 0 to 29, page 2 starts at 30 and gives
  // five, and page 3 starts at 60 and gives an empty list. The total is 35 each time, and
  // last_page stays 1.
  std::string Page(int page, int paginate) {
    if (listErr != 0) return Err(listErr);
    std::lock_guard lock(mutex);
    nlohmann::json data = nlohmann::json::array();
    // A page below 1 counts as the first; without the floor a negative start would turn into a
    // huge index.
    const size_t from = static_cast<size_t>(std::max(0, (page - 1) * paginate));
    for (size_t i = from; i < members.size() && i < from + static_cast<size_t>(paginate); ++i)
      data.push_back(members[i]);
    return nlohmann::json{{"result", {{"err", 0}}},
                          {"worldowner", owner},
                          {"worlduser", {{"total", members.size()}, {"last_page", 1}, {"data", data}}}}
        .dump();
  }
  void Remove(int worldUserKey) {
    std::lock_guard lock(mutex);
    // A key that no member has leaves the list as it was.
    std::erase_if(members, [worldUserKey](const nlohmann::json& m) { return m["world_user_key"] == worldUserKey; });
  }
};

class StateWorldMembersTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { BootAs(Who::SampleUser); }

  // Can be called again within a test to start over as someone else, which also replaces the
  // scripted world.
  void BootAs(Who who) {
    Boot(who, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
    world_ = std::make_shared<ScriptedWorld>();
    // The handlers hold their own share of the world, so it lives as long as they do, whatever
    // becomes of world_.
    std::shared_ptr<ScriptedWorld> w = world_;
    server().AddRoute("POST", kMembers, [w](const backend::RecordedRequest& r) {
      return backend::Reply{
          200, w->Page(std::stoi(r.Field("page").value_or("1")), std::stoi(r.Field("paginate").value_or("30")))};
    });
    server().AddRoute("POST", kTransfer, [w](const backend::RecordedRequest&) {
      return backend::Reply{200, Err(w->transferErr)};
    });
    server().AddRoute("POST", kBanish, [w](const backend::RecordedRequest& r) {
      // Takes the member away before answering, so that a list request sent after the answer no
      // longer finds the member. The answer is a success even when the key matched nobody.
      w->Remove(std::stoi(r.Field("world_user_key").value_or("0")));
      return backend::Reply{200, Err(0)};
    });
  }

  void ServeMembers() {
    server().AddRoute("POST", kMembers, [w = world_](const backend::RecordedRequest& r) {
      return backend::Reply{
          200, w->Page(std::stoi(r.Field("page").value_or("1")), std::stoi(r.Field("paginate").value_or("30")))};
    });
  }

  // Replaces the members with numbers 1 to count. The owner, number 0, is untouched, so the screen
  // holds count + 1 records.
  void SetMembers(int count) {
    std::lock_guard lock(world_->mutex);
    world_->members.clear();
    for (int i = 1; i <= count; ++i) world_->members.push_back(Member(i));
  }

  // Returns without waiting for the load. The role is what the opener claims; ScriptedWorld
  // doesn't check it.
  void Push(eWorldRole role) {
    auto param = std::make_shared<WorldMembersStateParam>();
    param->worldKey = kWorld;
    param->world_title = "별빛 월드";
    param->role = role;
    param->world_type_for_ga = 1;
    gm().PushStateAsync<StateWorldMembers>(param);
  }

  bool OpenMembers(eWorldRole role) {
    // Forgets earlier requests first, so that a test counts those of this opening alone.
    ForgetRequests();
    Push(role);
    return WaitForState("StateWorldMembers") && Settle() && WaitForQuietWire("the first member page");
  }

  // Null when another state is current or when the page has been destroyed.
  UI_Page_World_Members* Page() {
    auto* state = Current<StateWorldMembers>();
    return state ? state->uiPageMembers() : nullptr;
  }
  // The member records the list holds, in order.
  std::vector<WorldMemberStructure> Records() {
    std::vector<WorldMemberStructure> out;
    // Rows without a member record, such as the header row, are left out: three members make five
    // rows in the list but four records here.
    for (const UI::CellRow& row : Page()->scrollView->Datas())
      if (auto m = row ? row->Data<WorldMemberStructure>() : nullptr) out.push_back(*m);
    return out;
  }
  // The shown row of the member, found by the member's own nickname (a blocked member's row hides it).
  UI_ContentsUnit_Memberlist* Cell(const std::string& nickName) {
    platform::GameObject* content = Page() ? Page()->scrollView->gameObject().Find("Content") : nullptr;
    for (size_t i = 0; content && i < content->childCount(); ++i) {
      auto* cell = content->child(i)->GetComponent<UI_ContentsUnit_Memberlist>();
      // A child that is switched off isn't a shown row, even if its name matches.
      if (cell && cell->gameObject().activeSelf() && cell->NickName() == nickName) return cell;
    }
    return nullptr;
  }
  bool MenuShown(const std::string& nickName) {
    UI_ContentsUnit_Memberlist* cell = Cell(nickName);
    // Also false when the row isn't found at all, so a false answer alone doesn't prove that the
    // row is there without a menu.
    return cell && cell->btnMenu && cell->btnMenu->gameObject().activeSelf();
  }
  bool TapNode(platform::GameObject* node, const std::string& what) {
    // A missing node and a tap that doesn't end as a click both fail the test here, with the name
    // of what was to be tapped. After a click one frame runs, so that its effect can be seen on
    // return.
    if (!node || host().Tap(node) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap on " << what << " reached nothing";
      return false;
    }
    host().RunFrames(1);
    return true;
  }
  // Opens the member's menu by its button and picks the row.
  void PickMenu(const std::string& nickName, int index) {
    UI_ContentsUnit_Memberlist* cell = Cell(nickName);
    // A failed ASSERT leaves this helper alone; the test that called it goes on.
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(TapNode(&cell->btnMenu->gameObject(), "the menu button"));
    EXPECT_EQ(Page()->SelectedUnit(), cell);
    // The row is picked through the page's handler and not by a tap; index is one of the page's
    // kMenu values.
    Page()->OnClickModalMenu(index);
    host().RunFrames(1);
  }
  // The text of the shown common popup of that kind, or empty.
  template <class Popup>
  std::string Shown() {
    auto* popup = gm().GetUILoaded<Popup>();
    // Empty for a popup that was never loaded, is hidden or has no text field, so comparing with
    // an empty string checks that nothing is shown.
    return popup && popup->gameObject().activeSelf() && popup->txtContents ? popup->txtContents->text : "";
  }
  void AnswerYesOrNo(bool yes) {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_B>();
    ASSERT_TRUE(popup && popup->gameObject().activeSelf()) << "no question";
    ASSERT_TRUE(TapNode(&(yes ? popup->btnYes : popup->btnNo)->gameObject(), "the answer"));
    // After a no there is nothing to wait for, and the call simply finds the wire quiet.
    WaitForQuietWire("the answer's request");
  }
  void CloseCommonError() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    // A popup left open would still be found by Shown() and could pass for the answer to the next
    // step.
    if (popup && popup->gameObject().activeSelf()) popup->Hide();
    Settle();
  }

  std::shared_ptr<ScriptedWorld> world_;
};

TEST_F(StateWorldMembersTest, TheOpenersRoleDecidesHeaderCountTitleAndMenus) {
  struct Case {
    const char* name;
    eWorldRole role;
    int members;
    bool manage;
    // The managing header counts the members without the owner and the viewer's header counts the
    // owner too: three members give 3 for the owner's view and 4 for the others.
    int count;
  } cases[] = {
      {"owner", eWorldRole::Owner, 3, true, 3},
      {"owner, nobody else", eWorldRole::Owner, 0, true, 0},
      {"manager", eWorldRole::Manager, 3, false, 4},
      {"member", eWorldRole::Creator, 3, false, 4},
      {"non-member", eWorldRole::Not_Joined, 3, false, 4},
      {"non-member, nobody else", eWorldRole::Not_Joined, 0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMembers(c.members);
    ASSERT_TRUE(OpenMembers(c.role));
    const auto asked = RequestsTo(kMembers);
    // One opening asks for one page; further pages wait for the end of the list.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Field("world_key"), std::to_string(kWorld));
    EXPECT_EQ(asked[0].Field("page"), "1");
    EXPECT_EQ(asked[0].Field("paginate"), "30");
    UI_Page_World_Members* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objManage->activeSelf(), c.manage);
    EXPECT_EQ(page->objViewer->activeSelf(), !c.manage);
    EXPECT_EQ(page->mainTopBar->txtTitle->text,
              TxtMgr::Get(c.manage ? "World_Member_Management" : "World_Member_List"));
    const std::string count = TxtMgr::Get("World_Member_Count", c.count);
    EXPECT_EQ((c.manage ? page->textMemberCount : page->textMemberCount_Viewer)->text, count);
    // The header row, the owner, then the members in the order received, numbered from 1.
    EXPECT_EQ(page->scrollView->Datas().size(), static_cast<size_t>(c.members + 2));
    const std::vector<WorldMemberStructure> records = Records();
    ASSERT_EQ(records.size(), static_cast<size_t>(c.members + 1));
    EXPECT_EQ(records[0].nick_nm, "멤버0");
    for (int i = 1; i <= c.members; ++i) {
      EXPECT_EQ(records[static_cast<size_t>(i)].nick_nm, "멤버" + std::to_string(i));
      // The owner sits at index 0, so a member's index in the records is also its rank.
      EXPECT_EQ(records[static_cast<size_t>(i)].rank_Mod, i);
      EXPECT_EQ(MenuShown("멤버" + std::to_string(i)), c.manage);
    }
    EXPECT_FALSE(MenuShown("멤버0")) << "the owner's row never has a menu";
    EXPECT_FALSE(gm().OnLoading());
    // Each case pushes a new screen, so this one is left first and given a second to finish.
    Current<StateWorldMembers>()->OnClickBack();
    ASSERT_TRUE(WaitForState("StateMain"));
    AdvanceSeconds(1);
  }
}

TEST_F(StateWorldMembersTest, AGuestSeesTheViewerList) {
  // SetUp has already started as the sample user; this starts again as a guest.
  BootAs(Who::Guest);
  SetMembers(2);
  ASSERT_TRUE(OpenMembers(eWorldRole::Not_Joined));
  EXPECT_TRUE(Page()->objViewer->activeSelf());
  // Two members and the owner make 3 in the viewer's count.
  EXPECT_EQ(Page()->textMemberCount_Viewer->text, TxtMgr::Get("World_Member_Count", 3));
  EXPECT_EQ(Records().size(), 3u);
  EXPECT_FALSE(MenuShown("멤버1"));
}

TEST_F(StateWorldMembersTest, FurtherPagesNumberOnAndAFailedOneIsAskedAgain) {
  SetMembers(35);
  ASSERT_TRUE(OpenMembers(eWorldRole::Owner));
  // The owner and the 30 members of a full first page.
  ASSERT_EQ(Records().size(), 31u);
  EXPECT_FALSE(Page()->pager.IsEndOfData()) << "a full first page leaves paging open";
  EXPECT_EQ(Page()->textMemberCount->text, TxtMgr::Get("World_Member_Count", 35));

  // Stays in force until ClearFaults, so each list request before that is refused with err 9.
  server().SetFault(kMembers, testhost::Replying(Err(9)));
  Page()->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("the refused page 2"));
  // The page number didn't move on, and the pager isn't left waiting either; if it were, the next
  // end of the list would send nothing.
  EXPECT_EQ(Page()->pager.CurPage(), 1) << "the refused page is asked again";
  EXPECT_FALSE(Page()->pager.IsCommunicating());
  EXPECT_EQ(Records().size(), 31u);
  EXPECT_EQ(Shown<UI::UI_Popup_Common_A>(), TxtMgr::Get("Popup_Desc_Server_Err", 9));
  CloseCommonError();
  server().ClearFaults();

  Page()->OnReachEndOfScroll();
  // Comes while page 2 is still out, so it must not send a second request.
  Page()->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  auto asked = RequestsTo(kMembers);
  // The opening, the refused page 2 and its repeat.
  ASSERT_EQ(asked.size(), 3u) << "one request for two ends";
  EXPECT_EQ(asked[2].Field("page"), "2");
  const std::vector<WorldMemberStructure> records = Records();
  ASSERT_EQ(records.size(), 36u);
  EXPECT_EQ(records[31].nick_nm, "멤버31");
  // The numbering goes on across pages: the first member of page 2 is 31 and the last of the five
  // is 35.
  EXPECT_EQ(records[31].rank_Mod, 31);
  EXPECT_EQ(records[35].rank_Mod, 35);
  // Rows from a later page need the owner's flag as well, or they would have no menu.
  EXPECT_TRUE(records[35].isManage);
  EXPECT_FALSE(Page()->pager.IsEndOfData()) << "only an empty page ends the list";

  Page()->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 3"));
  asked = RequestsTo(kMembers);
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[3].Field("page"), "3");
  // Page 3 is empty and ends the list. Page 2 didn't, although it held just 5 of 30, so one more
  // request is spent to find the end.
  EXPECT_TRUE(Page()->pager.IsEndOfData());
  Page()->OnReachEndOfScroll();
  WaitForQuietWire("nothing");
  EXPECT_EQ(RequestsTo(kMembers).size(), 4u);
}

TEST_F(StateWorldMembersTest, ARefusedFirstPageLeavesTheListEmptyAndSaysWhy) {
  SetMembers(3);
  server().SetFault(kMembers, testhost::Replying(Err(9)));
  ASSERT_TRUE(OpenMembers(eWorldRole::Owner));
  // OnLoad skips SetData after a refusal, so no record is in the list. It still plays the entry
  // tween, which is why the load ends.
  EXPECT_TRUE(Records().empty());
  EXPECT_EQ(Shown<UI::UI_Popup_Common_A>(), TxtMgr::Get("Popup_Desc_Server_Err", 9));
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(StateWorldMembersTest, AnOwnershipTransferLeavesOnSuccessAndShowsEachRefusal) {
  struct Case {
    const char* name;
    // The err of the transfer answer: 0 hands the world over, 45 has a notice of its own, and 61
    // falls to the common message that shows the number.
    int err;
    bool leaves;
    const char* notice;  // the one-text popup's key
    bool commonError;
  } cases[] = {
      {"handed over", 0, true, nullptr, false},
      {"member gone", 45, false, "Not_Found_World_Member", false},
      {"refused", 61, false, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMembers(3);
    // Set before the question is answered, as the handler reads it when the request arrives.
    world_->transferErr = c.err;
    ASSERT_TRUE(OpenMembers(eWorldRole::Owner));
    PickMenu("멤버2", UI_Page_World_Members::kMenuGive);
    EXPECT_EQ(Shown<UI::UI_Popup_Common_B>(), TxtMgr::Get("Msg_World_Owner_Transfer", "멤버2"));
    AnswerYesOrNo(true);
    const auto sent = RequestsTo(kTransfer);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("world_key"), std::to_string(kWorld));
    // The user key of member 2, 100 + 2, and not the world user key 9002.
    EXPECT_EQ(sent[0].Field("auser_key"), "102");
    Settle();
    if (c.leaves) {
      EXPECT_TRUE(FindText(TxtMgr::Get("Complete_World_Owner_Transfer")));
      EXPECT_TRUE(WaitForState("StateMain")) << "the former owner leaves the management screen";
    } else {
      EXPECT_EQ(CurrentStateName(), "StateWorldMembers");
      EXPECT_EQ(Records().size(), 4u) << "the list stays";
      // The refused case has a null notice, so its text must come from the common message; the
      // choice is made before TxtMgr::Get would be given the null.
      EXPECT_EQ(Shown<UI::UI_Popup_Common_A>(),
                c.commonError ? TxtMgr::Get("Popup_Desc_Server_Err", c.err) : TxtMgr::Get(c.notice));
      CloseCommonError();
      Current<StateWorldMembers>()->OnClickBack();
      ASSERT_TRUE(WaitForState("StateMain"));
    }
    // Lets what remains of a case, such as its closing notice, run out before the next one opens
    // the screen again.
    AdvanceSeconds(3);
  }
}

TEST_F(StateWorldMembersTest, ANoToTheTransferSendsNothing) {
  SetMembers(3);
  ASSERT_TRUE(OpenMembers(eWorldRole::Owner));
  PickMenu("멤버1", UI_Page_World_Members::kMenuGive);
  // The question is closed by its no button, after which neither the backend nor the screen may
  // notice anything.
  AnswerYesOrNo(false);
  EXPECT_TRUE(RequestsTo(kTransfer).empty());
  EXPECT_EQ(CurrentStateName(), "StateWorldMembers");
}

TEST_F(StateWorldMembersTest, ABanishTakesTheRowAndOneFromTheCountAndStaysGoneOnReread) {
  SetMembers(3);
  ASSERT_TRUE(OpenMembers(eWorldRole::Owner));
  PickMenu("멤버2", UI_Page_World_Members::kMenuOut);
  UI::UI_Popup_Report* form = Page()->PopupWithdraw();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isBanishWorldMember);
  // The form carries the world user key, 9000 + 2, which the banish request must send on.
  EXPECT_EQ(form->worldUserKey, 9002);
  EXPECT_EQ(form->textUserName_Withdraw->text, "멤버2");
  // Gives the form time to come in before its nodes are tapped.
  AdvanceSeconds(1);
  ASSERT_TRUE(TapNode(&form->ActiveUnits()[1]->gameObject(), "a reason"));
  // The button doesn't send yet; it brings up a second popup, and the request goes out when that
  // is confirmed.
  ASSERT_TRUE(TapNode(&form->btnAction->gameObject(), "the banish button"));
  auto* ask = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
  ASSERT_TRUE(ask && ask->gameObject().activeSelf());
  ASSERT_TRUE(TapNode(&ask->btnYes->gameObject(), "the confirmation"));
  ASSERT_TRUE(WaitForQuietWire("the banish"));
  const auto sent = RequestsTo(kBanish);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("world_user_key"), "9002");

  std::vector<WorldMemberStructure> records = Records();
  // The owner and two members: four records less the banished one. The count drops from 3 to 2 at
  // the same time, before the list is read again.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_TRUE(std::none_of(records.begin(), records.end(), [](const auto& m) { return m.world_user_key == 9002; }));
  EXPECT_EQ(Page()->memberCount, 2);
  EXPECT_EQ(Page()->textMemberCount->text, TxtMgr::Get("World_Member_Count", 2));
  // The selection pointed at the row that has gone, so it must not be kept.
  EXPECT_EQ(Page()->SelectedUnit(), nullptr);
  AdvanceSeconds(1);
  EXPECT_EQ(Page()->PopupWithdraw(), nullptr) << "the form slid out and went";

  // The pull reloads the list from the backend.
  ForgetRequests();
  ASSERT_TRUE(Page()->topChecker->onRefresh());
  ASSERT_TRUE(WaitForQuietWire("the reread"));
  EXPECT_EQ(RequestsTo(kMembers).size(), 1u);
  records = Records();
  ASSERT_EQ(records.size(), 3u);
  // The route took the member out of the scripted world by the key it was sent. If the request had
  // named someone else, the member would be back after this reread.
  EXPECT_TRUE(std::none_of(records.begin(), records.end(), [](const auto& m) { return m.world_user_key == 9002; }));
  EXPECT_EQ(Page()->textMemberCount->text, TxtMgr::Get("World_Member_Count", 2));
}

TEST_F(StateWorldMembersTest, TheBanishFormsCloseButtonSendsNothing) {
  SetMembers(2);
  ASSERT_TRUE(OpenMembers(eWorldRole::Owner));
  PickMenu("멤버1", UI_Page_World_Members::kMenuOut);
  UI::UI_Popup_Report* form = Page()->PopupWithdraw();
  ASSERT_NE(form, nullptr);
  AdvanceSeconds(1);
  ASSERT_TRUE(form->topBar->onClose);
  form->topBar->onClose();
  // A second close while the form is still going away must do no harm and must not open or send
  // anything.
  form->topBar->onClose();
  AdvanceSeconds(1);
  EXPECT_EQ(Page()->PopupWithdraw(), nullptr);
  EXPECT_TRUE(RequestsTo(kBanish).empty());
  // The owner and both members are still there.
  EXPECT_EQ(Records().size(), 3u);
}

TEST_F(StateWorldMembersTest, AProfileTapOpensItAndADecidedApplicationReloadsOnTheReturn) {
  SetMembers(2);
  ASSERT_TRUE(OpenMembers(eWorldRole::Owner));
  UI_ContentsUnit_Memberlist* cell = Cell("멤버2");
  ASSERT_NE(cell, nullptr);
  // The tap goes to the nickname and not to the picture; both the new state and the parameter it
  // was given are checked.
  ASSERT_TRUE(TapNode(&cell->btnNickName->gameObject(), "the nickname"));
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  auto param = std::dynamic_pointer_cast<OtherUserInfoStateParam>(gm().CurrentState()->StateParam);
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->nickName, "멤버2");
  // The screen above decided an application: the list hears it beneath.
  SetMembers(3);
  ForgetRequests();
  // Reaches the covered list as well, where OnReceiveMessage does no more than set shouldRefresh.
  gm().SendMessage(RefreshMessage(eRefreshType::WorldMembers), false);
  host().RunFrames(2);
  EXPECT_TRUE(RequestsTo(kMembers).empty()) << "nothing until the return";
  gm().CurrentState()->Back();
  ASSERT_TRUE(WaitForState("StateWorldMembers"));
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  // OnResume clears the flag and reloads once. The four records are the owner and the three
  // members set while the list was covered, so they can't be the old answer.
  EXPECT_EQ(RequestsTo(kMembers).size(), 1u);
  EXPECT_EQ(Records().size(), 4u);
}

// The first load cannot be left (the screen is still coming), so its answer ends it; a reload's request still
// out when the screen goes reaches nothing.
TEST_F(StateWorldMembersTest, ARequestStillOutNeitherHoldsTheScreenNorReachesItGone) {
  struct Case {
    const char* name;
    bool reload;
  } cases[] = {{"the first load", false}, {"a pull's reload", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMembers(3);
    if (c.reload) {
      // The reload case needs a loaded list first, so it opens the screen before the error and the
      // delay are set.
      ASSERT_TRUE(OpenMembers(eWorldRole::Owner));
    }
    // A refusal that comes late.
    world_->listErr = 9;
    backend::Fault slow;
    slow.kind = backend::Fault::Delay;
    // Long enough for the screen to be left while the request is still out.
    slow.delaySeconds = 0.3;
    // Holds back one answer; later requests are answered without delay.
    slow.times = 1;
    server().SetFault(kMembers, slow);
    ForgetRequests();
    if (c.reload) {
      ASSERT_TRUE(Page()->topChecker->onRefresh());
    } else {
      // Pushed without the waits of OpenMembers, so that the check below sees the load end by
      // itself.
      Push(eWorldRole::Owner);
    }
    if (c.reload) {
      // Left in the same frame: the answer is still on its way.
      Current<StateWorldMembers>()->OnClickBack();
      ASSERT_TRUE(WaitForState("StateMain"));
      // The request did go out before the screen was left, so the missing popup below isn't due to
      // a reload that never started.
      EXPECT_EQ(RequestsTo(kMembers).size(), 1u);
      ASSERT_TRUE(WaitForQuietWire("the late answer"));
      AdvanceSeconds(1);
      EXPECT_EQ(Shown<UI::UI_Popup_Common_A>(), "") << "no late popup";
    } else {
      ASSERT_TRUE(WaitForState("StateWorldMembers")) << "the answer ends the load";
      ASSERT_TRUE(WaitForQuietWire("the answer"));
      // Here the screen is still in front when the refusal comes, so OnLoad does show it; after
      // leaving, the same answer stays silent.
      EXPECT_EQ(Shown<UI::UI_Popup_Common_A>(), TxtMgr::Get("Popup_Desc_Server_Err", 9));
      CloseCommonError();
      Current<StateWorldMembers>()->OnClickBack();
      ASSERT_TRUE(WaitForState("StateMain"));
    }
    EXPECT_FALSE(gm().OnLoading());
    EXPECT_EQ(CurrentStateName(), "StateMain");
    // Both cases use one scripted world, so the error is taken back before the next opening.
    world_->listErr = 0;
    AdvanceSeconds(1);
  }
}

TEST_F(StateWorldMembersTest, APageLostWhileHiddenComesBackFromTheLastFirstPageWithoutARequest) {
  SetMembers(3);
  ASSERT_TRUE(OpenMembers(eWorldRole::Owner));
  ASSERT_TRUE(TapNode(&Cell("멤버1")->btnNickName->gameObject(), "the nickname"));
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  // Destroys the page of the covered list while its state lives on. On the return uiPageMembers()
  // gives null, and OnResume takes the branch that rebuilds the page.
  gm().DestroyUI(gm().GetUILoaded<UI_Page_World_Members>());
  host().RunFrames(2);
  // Makes the two sources differ: a new request would bring six records, the kept answer has four.
  SetMembers(5);
  ForgetRequests();
  gm().CurrentState()->Back();
  ASSERT_TRUE(WaitForState("StateWorldMembers"));
  ASSERT_TRUE(WaitForQuietWire("the return"));
  EXPECT_TRUE(RequestsTo(kMembers).empty());
  ASSERT_NE(Page(), nullptr);
  EXPECT_TRUE(Page()->gameObject().activeSelf());
  EXPECT_EQ(Records().size(), 4u) << "the list as it was last read";
  EXPECT_EQ(Page()->worldTitle, "별빛 월드");
  EXPECT_TRUE(Page()->objManage->activeSelf());
  EXPECT_TRUE(MenuShown("멤버2"));
  // The rebuilt page must know its world as well as its rows: the key, the title and the world
  // type are checked through the parameter it hands to the next screen.
  ASSERT_TRUE(TapNode(&Page()->btnRequestList->gameObject(), "the request list"));
  ASSERT_TRUE(WaitForState("StateWorldManage_ApplyMember"));
  auto param = std::dynamic_pointer_cast<WorldCommonStateParam>(gm().CurrentState()->CachedStateParam());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->worldKey, kWorld);
  EXPECT_EQ(param->worldTitle, "별빛 월드");
  EXPECT_EQ(param->world_type_for_ga, 1);
}

// One row view fills from either record; each fill leaves nothing of the one before.
TEST_F(StateWorldMembersTest, ARowShowsRoleLevelRankMedalAndMenuFromEitherRecord) {
  struct Case {
    const char* name;
    bool rankRecord;
    std::string nick;
    int role;
    // 1 hides the nickname behind a common text, fades it and empties the level; NickName() still
    // gives the real one.
    int block;
    // 0 stands for no rank: the number is hidden, unless a rank record asks for a dash through
    // isShowNoneRank.
    int rank;
    bool showNoneRank;
    // Goes into member records alone, just as showNoneRank goes into rank records alone; the other
    // kind of record ignores the value in the table.
    bool isManage;
    const char* rankText;  // null: hidden
    // True for ranks 1 to 3 in this table, whichever record they come from.
    bool medal;
    // Decides the colour of the rank number. All cases share user_key 77, so it is the nickname
    // that marks the row as the signed-in user's.
    bool mine;
    // Shown for a managed row whose role isn't owner; a blocked member keeps the menu.
    bool menu;
  } cases[] = {
      {"owner, first", false, "멤버", 1, 0, 1, false, true, "1", true, false, false},
      {"manager, third", false, "멤버", 2, 0, 3, false, true, "3", true, false, true},
      {"member, fourth, managed", false, "멤버", 3, 0, 4, false, true, "4", false, false, true},
      {"member, not managed", false, "멤버", 3, 0, 4, false, false, "4", false, false, false},
      {"blocked, unnumbered", false, "멤버", 3, 1, 0, false, true, nullptr, false, false, true},
      {"the signed-in user", false, kSampleNickname, 3, 0, 7, false, false, "7", false, true, false},
      {"rank record, second", true, "멤버", 3, 0, 2, false, false, "2", true, false, false},
      {"rank record, unranked shown", true, "멤버", 0, 0, 0, true, false, "-", false, false, false},
      {"rank record, unranked", true, "멤버", 0, 0, 0, false, false, nullptr, false, false, false},
  };
  platform::GameObject* go = gm().UICanvas()->Adopt(UI_ContentsUnit_Memberlist::BuildTemplate());
  // One row serves all the cases, as a list row is filled again and again. Anything a fill fails
  // to reset, such as a medal or a menu, shows up in the case after it.
  auto* row = go->GetComponent<UI_ContentsUnit_Memberlist>();
  row->InitAfterCreation(&gm());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto data = std::make_shared<UI::CellDataContainer>();
    if (c.rankRecord) {
      WorldMemberRankStructure r;
      r.user_key = 77;
      r.nick_nm = c.nick;
      r.role = c.role;
      r.user_block_type = c.block;
      r.userlv = 23;
      r.world_user_exp = 1200;
      r.rank_Mod = c.rank;
      r.isShowNoneRank = c.showNoneRank;
      data->SetData(std::make_shared<WorldMemberRankStructure>(r));
    } else {
      WorldMemberStructure m;
      m.world_user_key = 9077;
      m.user_key = 77;
      m.nick_nm = c.nick;
      m.role = c.role;
      m.user_block_type = c.block;
      m.userlv = 23;
      m.world_user_exp = 1200;
      m.rank_Mod = c.rank;
      m.isManage = c.isManage;
      data->SetData(std::make_shared<WorldMemberStructure>(m));
    }
    // The row index is 5 in each case while the rank changes, so a number taken from the index
    // would be found out.
    row->OnUpdateScroll(5, data, &gm());
    // A rank record has no world user key, and the row answers -1 in its place, not the key of the
    // member shown before.
    EXPECT_EQ(row->WorldUserKey(), c.rankRecord ? -1 : 9077);
    EXPECT_EQ(row->UserKey(), 77);
    EXPECT_EQ(row->NickName(), c.nick);
    EXPECT_EQ(row->txtRole->text, Common::Globals::ToString(static_cast<eWorldRole>(c.role)));
    EXPECT_EQ(row->txtNickName->text, c.block ? TxtMgr::Get("Blocked_Nickname") : c.nick);
    EXPECT_FLOAT_EQ(row->txtNickName->color.a, c.block ? UI_ContentsUnit_Memberlist::kBlockedAlpha : 1.f);
    EXPECT_EQ(row->txtLevel->text, c.block ? "" : "Lv.23");
    EXPECT_EQ(row->txtPoint->text, TxtMgr::Get("Point_value", 1200));
    // Expected in all cases, also for a blocked member whose level text is empty.
    ASSERT_NE(row->imgUserLevel->sprite, nullptr);
    EXPECT_EQ(row->txtRank->gameObject().activeSelf(), c.rankText != nullptr);
    EXPECT_EQ(row->txtRank->text, c.rankText ? c.rankText : "");
    EXPECT_EQ(row->txtRank->color,
              c.mine ? UI_ContentsUnit_Memberlist::COLOR_MY_RANK : UI_ContentsUnit_Memberlist::COLOR_RANK_DEFAULT);
    EXPECT_EQ(row->imgOutlineRank->gameObject().activeSelf(), c.medal);
    EXPECT_EQ(row->textOutlineRank->text, c.medal ? c.rankText : "");
    EXPECT_EQ(row->imgOutlineRank->sprite != nullptr, c.medal);
    EXPECT_EQ(row->btnMenu->gameObject().activeSelf(), c.menu);
  }
  // A row with no member record shows nobody.
  row->OnUpdateScroll(6, std::make_shared<UI::CellDataContainer>(), &gm());
  // The last case left a nickname in the row, so the empty answers below prove that it was
  // cleared.
  EXPECT_EQ(row->WorldUserKey(), -1);
  EXPECT_EQ(row->NickName(), "");
}

// On the backend's own membership: the sample world anyone signed in may run here, and the Kakao sample
// user's world, which the signed-in user does not own.
class MembersOnTheBackendTest : public StateWorldMembersTest {
 protected:
  static constexpr int kSharedWorld = 101;
  static constexpr int kKakaoWorld = 2801;

  void SetUp() override {
    // Boots without adding routes, so requests go to the backend's own handlers. world_ stays null
    // here, so helpers that use it, such as SetMembers, must not be called in these tests.
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
  }
  bool OpenWorld(int world, eWorldRole role) {
    ForgetRequests();
    auto param = std::make_shared<WorldMembersStateParam>();
    param->worldKey = world;
    // What the opener claims. It decides which menus the screen shows, while the backend goes by
    // its own record of the owner.
    param->role = role;
    gm().PushStateAsync<StateWorldMembers>(param);
    return WaitForState("StateWorldMembers") && Settle() && WaitForQuietWire("the first member page");
  }
  int WorldUserKeyOf(const std::string& nickName) {
    for (const WorldMemberStructure& m : Records())
      if (m.nick_nm == nickName) return m.world_user_key;
    // Stands for not listed, and Listed() relies on it; a real key must therefore not be 0.
    return 0;
  }
  bool Listed(const std::string& nickName) { return WorldUserKeyOf(nickName) != 0; }
  // The member is banished meanwhile, as from another phone; the answer's err.
  int BanishElsewhere(int worldUserKey) {
    // Shared with the routine, so that an answer arriving after the wait below has given up still
    // has somewhere to go.
    auto err = std::make_shared<std::optional<int>>();
    // Has no captures and takes both values by copy: a coroutine keeps its parameters, but
    // captures would go with the lambda when this function returns.
    auto send = [](std::shared_ptr<std::optional<int>> into, int key) -> platform::Routine {
      const auto answer = co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldMemberWithdraw, key,
                                                                   std::string("활동 없음"));
      *into = answer.ok() ? answer.reply->result.err : -1;
    };
    host().StartOnHost(send(err, worldUserKey));
    EXPECT_TRUE(RunUntil([&] { return err->has_value(); }, "the banish from elsewhere"));
    // -1 covers both a request without a usable answer and one that didn't finish in time, so 0
    // means a banish the backend accepted.
    return err->value_or(-1);
  }
  // Banishes the member through the form, as the owner does.
  void BanishThroughTheForm(const std::string& nickName) {
    // Ends when the request has been answered, whether the backend agreed or refused; the caller
    // checks which.
    PickMenu(nickName, UI_Page_World_Members::kMenuOut);
    UI::UI_Popup_Report* form = Page()->PopupWithdraw();
    ASSERT_NE(form, nullptr);
    AdvanceSeconds(1);
    ASSERT_TRUE(TapNode(&form->ActiveUnits()[0]->gameObject(), "a reason"));
    ASSERT_TRUE(TapNode(&form->btnAction->gameObject(), "the banish button"));
    auto* ask = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_TRUE(ask && ask->gameObject().activeSelf());
    ASSERT_TRUE(TapNode(&ask->btnYes->gameObject(), "the confirmation"));
    ASSERT_TRUE(WaitForQuietWire("the banish"));
  }
  void Reread() {
    // Reloads in the way a pull does. After it the list shows what the backend holds and no longer
    // what the page changed by itself.
    ASSERT_TRUE(Page()->topChecker->onRefresh());
    ASSERT_TRUE(WaitForQuietWire("the reread"));
  }
};

TEST_F(MembersOnTheBackendTest, TransferAndBanishAreTheBackendsToAllowAndEachChangeShowsOnReread) {
  ASSERT_TRUE(OpenWorld(kSharedWorld, eWorldRole::Owner));
  // The owner and four members; the managing header counts 4.
  ASSERT_EQ(Records().size(), 5u);
  EXPECT_EQ(Page()->textMemberCount->text, TxtMgr::Get("World_Member_Count", 4));

  // Handed to a member the backend no longer has: it says so and the list stays.
  PickMenu("하늘정원사", UI_Page_World_Members::kMenuGive);
  // Sent between opening the question and answering it, so the page still offers a member whom the
  // backend has already dropped.
  ASSERT_EQ(BanishElsewhere(WorldUserKeyOf("하늘정원사")), 0);
  AnswerYesOrNo(true);
  EXPECT_EQ(Shown<UI::UI_Popup_Common_A>(), TxtMgr::Get("Not_Found_World_Member"));
  CloseCommonError();
  EXPECT_EQ(CurrentStateName(), "StateWorldMembers");
  EXPECT_TRUE(Listed("하늘정원사"));

  // A banish takes the row and one from the count at once; the reread agrees.
  BanishThroughTheForm("구름고래");
  EXPECT_FALSE(Listed("구름고래"));
  // The page takes one off its own count, 4 to 3. It hasn't heard of the member banished
  // elsewhere, so the reread below brings the count down to 2.
  EXPECT_EQ(Page()->textMemberCount->text, TxtMgr::Get("World_Member_Count", 3));
  Reread();
  EXPECT_FALSE(Listed("구름고래"));
  EXPECT_FALSE(Listed("하늘정원사"));
  EXPECT_EQ(Page()->textMemberCount->text, TxtMgr::Get("World_Member_Count", 2));

  // The hand-over: the former owner leaves, and the backend has the heir as owner.
  PickMenu("달빛서점", UI_Page_World_Members::kMenuGive);
  AnswerYesOrNo(true);
  ASSERT_TRUE(WaitForState("StateMain"));
  AdvanceSeconds(3);

  // An opener that still says owner gets the list's menus, but the backend refuses, and that shows.
  ASSERT_TRUE(OpenWorld(kSharedWorld, eWorldRole::Owner));
  ASSERT_EQ(Records()[0].nick_nm, "달빛서점") << "the heir heads the list";
  BanishThroughTheForm("새벽까마귀");
  // The page takes a row away after an accepted banish only, so a refusal leaves it in the list.
  // The reread then shows that the backend kept the member too.
  EXPECT_TRUE(Listed("새벽까마귀"));
  EXPECT_FALSE(Shown<UI::UI_Popup_Common_A>().empty()) << "the refusal shows";
  CloseCommonError();
  Reread();
  EXPECT_TRUE(Listed("새벽까마귀"));
}

TEST_F(MembersOnTheBackendTest, TheKakaoWorldsThirtyFiveMembersPageOnFromThirtyOneAndRefuseAStranger) {
  // Opened as owner although the user isn't one, since the menus needed for the hand-over appear
  // for that role.
  ASSERT_TRUE(OpenWorld(kKakaoWorld, eWorldRole::Owner));
  ASSERT_EQ(Records().size(), 31u);
  EXPECT_EQ(Page()->textMemberCount->text, TxtMgr::Get("World_Member_Count", 35));
  Page()->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 2"));
  std::vector<WorldMemberStructure> records = Records();
  ASSERT_EQ(records.size(), 36u);
  // Index 31 is the first member of page 2: the owner is at 0 and page 1 fills 1 to 30.
  EXPECT_EQ(records[31].rank_Mod, 31);
  Page()->OnReachEndOfScroll();
  ASSERT_TRUE(WaitForQuietWire("page 3"));
  EXPECT_TRUE(Page()->pager.IsEndOfData());
  // Page 1, page 2 with the remaining five, and the empty page 3 that ends the list.
  EXPECT_EQ(RequestsTo(kMembers).size(), 3u);

  // The signed-in user does not own this world: the hand-over is refused and shown, the screen stays.
  const auto heir = std::find_if(records.begin() + 1, records.begin() + 6,
                                 [](const WorldMemberStructure& m) { return m.user_block_type == 0; });
  // The search covers the records at 1 to 5, past the owner, for a member who isn't blocked; an
  // iterator at 6 means that none was found. It points into the copied records, so later changes
  // to the list don't affect it.
  ASSERT_NE(heir, records.begin() + 6);
  PickMenu(heir->nick_nm, UI_Page_World_Members::kMenuGive);
  AnswerYesOrNo(true);
  EXPECT_EQ(CurrentStateName(), "StateWorldMembers");
  EXPECT_FALSE(Shown<UI::UI_Popup_Common_A>().empty());
  // The refused hand-over leaves the pages loaded so far in place: the owner and 35 members.
  EXPECT_EQ(Records().size(), 36u);
}

}  // namespace
