/*
 * Drives the world home inside a booted test game and judges it mainly by the requests it sends. A
 * test boots a user, sets the server's replies, pushes the world home through PushWorld and then
 * compares WorldPaths, the requests in sending order, with an expected list. Replies have to be
 * set before the push or message that triggers the load. ForgetRequests marks the point from which
 * requests count, so it goes before the action under test. Other tests look at widget ids,
 * attribution, page takeover and bought items.
 */
#include "world/home/home/state_world_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_embedded.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "platform/device/attribution.h"
#include "services/agents/firebase_agent.h"
#include "testing/feature_fixture.h"
#include "world/home/home/refresh_world_message.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/home/world_join_message.h"
#include "world/home/world_common_state_param.h"

namespace {

using backend::Fault;
using GameState::StateWorldHome;
using testhost::Replying;

constexpr int kWorld = 1001;
constexpr const char* kRole = "/api/worldpagehome/role";
constexpr const char* kHome = "/api/authworldpagehome_V1";
constexpr const char* kHomeGuest = "/api/worldpagehome_V1";
constexpr const char* kPageList = "/api/worldbgpage/list";
constexpr const char* kJoinState = "/api/worldpagehome/worldmembercheck";
constexpr const char* kVisit = "/api/worldwidget/visitor";
constexpr const char* kVisitGuest = "/api/worldwidget/nauthvisitor";
constexpr const char* kCategories = "/api/worldpagehome/itemlist";
constexpr const char* kVisitorCount = "/api/worldwidget/visitorcount";
constexpr const char* kPageAdd = "/api/worldbgpage/add";

// One background page record, so that no default page is built (and stored) by the load.
constexpr const char* kOnePage =
    R"({"result":{"err":0},"worldgbpage":{"last_page":1,"total":1,"data":[{"world_bg_key":77,"bg_img_url":"",)"
    R"("position_info":""}]}})";

// The role is spliced in as a bare number: RoleReply(3) gives {"result":{"err":0},"role":3}. The
// tests use 0 for a visitor, 1 for an owner and 3 for a member.
Fault RoleReply(int role) { return Replying(R"({"result":{"err":0},"role":)" + std::to_string(role) + "}"); }

class StateWorldHomeTest : public testhost::FeatureFixture {
 protected:
  // Starts the game with the "Tutorial" preference at 1. The toast is loaded here because the
  // failure test searches the screen for its text.
  void BootAs(Who who) {
    Boot(who, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
  }

  // Pushes the world home over the current screen and lets the change end, however it ends.
  void PushWorld(int worldKey = kWorld, bool settle = true) {
    // Dropping earlier requests keeps those of a previous push out of WorldPaths.
    ForgetRequests();
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = worldKey;
    // The sender goes in as a weak reference, so the param does not keep the current state alive.
    // Without a current state it stays unset.
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync<StateWorldHome>(param);
    host().RunFrames(1);
    // Without settling, the caller gets control after one frame with the change still under way.
    // The retry test needs this, because its load stops until a popup is answered.
    if (!settle) return;
    Settle();
    WaitForQuietWire("the world home's requests");
  }

  // The world home's requests, in the order they went out.
  std::vector<std::string> WorldPaths() {
    // Requests to addresses outside this list are dropped from the result. A new request in the
    // load has to be added here, or the path comparisons will not notice it.
    static const std::vector<std::string> known = {kRole,  kHome,       kHomeGuest,  kPageList,     kJoinState,
                                                   kVisit, kVisitGuest, kCategories, kVisitorCount, kPageAdd};
    std::vector<std::string> out;
    for (const std::string& p : PathsInOrder())
      if (std::find(known.begin(), known.end(), p) != known.end()) out.push_back(p);
    return out;
  }

  // Null while the current state is of another type, which the failure test uses to see that the
  // world home is gone.
  StateWorldHome* Home() { return Current<StateWorldHome>(); }
};

// The role decides whether the member check is sent: role 0 asks kJoinState, roles 1 and 3 skip
// it. A guest skips both the role and the member check and uses the guest addresses for the home
// record and the visit.
TEST_F(StateWorldHomeTest, LoadsInWireOrderForEachKindOfViewer) {
  struct Case {
    const char* name;
    Who who;
    int role;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {"visitor", Who::SampleUser, 0, {kRole, kHome, kPageList, kJoinState, kVisit, kCategories, kVisitorCount}},
      {"member", Who::SampleUser, 3, {kRole, kHome, kPageList, kVisit, kCategories, kVisitorCount}},
      {"owner", Who::SampleUser, 1, {kRole, kHome, kPageList, kVisit, kCategories, kVisitorCount}},
      {"guest: no role or member check",
       Who::Guest,
       0,
       {kHomeGuest, kPageList, kVisitGuest, kCategories, kVisitorCount}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.who);
    // For the guest this reply stays unused, as the expected list has no role request. The role of
    // 0 checked below is then the state's own starting value.
    server().SetFault(kRole, RoleReply(c.role));
    server().SetFault(kPageList, Replying(kOnePage));
    PushWorld();
    ASSERT_TRUE(WaitForState("StateWorldHome"));
    EXPECT_EQ(WorldPaths(), c.paths);
    EXPECT_EQ(Home()->WorldKey(), kWorld);
    EXPECT_EQ(static_cast<int>(Home()->Role()), c.role);
    // The loop would pass on an empty list, but the comparison of paths above has already shown
    // that the page list was requested.
    for (const auto& r : RequestsTo(kPageList)) {
      EXPECT_EQ(r.Field("page"), "1");
      EXPECT_EQ(r.Field("paginate"), "10");
    }
    // A reply set for one case must not answer the next one.
    server().ClearFaults();
  }
}

// A failure in the role or the home record ends the load at that request: the screen underneath
// comes back and nothing further is asked. Among these cases only err 1 from the home record also
// tells the user with a toast.
TEST_F(StateWorldHomeTest, AFailedRoleOrHomeDropsTheScreenAndSendsNothingMore) {
  struct Case {
    const char* name;
    const char* path;
    Fault fault;
    bool toast;  // "Toast_Invalid_World" shown
    std::vector<std::string> paths;
  };
  // The failures come in four kinds: a non-zero err in the reply, an HTTP status of 500, a body
  // that cannot be read, and a reply with err 0 whose list is empty.
  Fault serverError;
  serverError.kind = Fault::Status;
  serverError.status = 500;
  serverError.body = R"({"result":{"err":500,"msg":"서버 오류"}})";
  Fault garbage;
  garbage.kind = Fault::Garbage;
  const Case cases[] = {
      {"home err 1: the world is gone",
       kHome,
       Replying(R"({"result":{"err":1,"msg":"없는 월드"}})"),
       true,
       {kRole, kHome}},
      {"home err 5", kHome, Replying(R"({"result":{"err":5,"msg":""}})"), false, {kRole, kHome}},
      {"home without a record", kHome, Replying(R"({"result":{"err":0},"worldlist":[]})"), false, {kRole, kHome}},
      {"home unreadable", kHome, garbage, false, {kRole, kHome}},
      {"home server failure", kHome, serverError, false, {kRole, kHome}},
      {"role server failure", kRole, serverError, false, {kRole}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    server().SetFault(c.path, c.fault);
    PushWorld();
    // StateMain is the screen the push started from, so finding it current means the change was
    // undone and not left halfway.
    EXPECT_TRUE(WaitForState("StateMain")) << "the pushed world home is dropped";
    EXPECT_EQ(Home(), nullptr);
    EXPECT_EQ(WorldPaths(), c.paths);
    // Comparing with c.toast checks both ways: the text must be on screen for err 1 and absent for
    // the rest.
    EXPECT_EQ(FindText(TxtMgr::Get("Toast_Invalid_World")) != nullptr, c.toast);
    server().ClearFaults();
  }
}

// Ids come from a counter in the state, so a reload, which keeps the state, goes on counting.
TEST_F(StateWorldHomeTest, WidgetIdsStartAtOneAndNeverRepeatAcrossReloads) {
  BootAs(Who::SampleUser);
  server().SetFault(kPageList, Replying(kOnePage));
  PushWorld();
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  StateWorldHome* home = Home();
  const int32_t first = home->GetWidgetID();
  const int32_t second = home->GetWidgetID();
  ReloadMessage reload(eReloadTarget::WorldView);
  // The key has to name this world. A reload for another world is ignored, and the test would then
  // prove nothing.
  reload.targetKey = kWorld;
  gm().SendMessage(reload, true);
  WaitForQuietWire("the reload");
  const int32_t third = home->GetWidgetID();
  // A page without widgets took none: the first id is 1, and 0 stays the free cell's mark.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  // Greater than the second id rather than equal to 3, because the rebuilt page may take ids of
  // its own in between.
  EXPECT_GT(third, second);
}

TEST_F(StateWorldHomeTest, TheVisitIsAttributedWithItsParametersInTheOrderGiven) {
  BootAs(Who::SampleUser);
  // The cast is to a reference, so a different attribution service would throw here instead of
  // giving a null pointer.
  auto& attribution = dynamic_cast<platform::LocalAttribution&>(FirebaseAgent::Instance().attribution());
  // Events recorded during the boot must not be mistaken for those of the visit.
  attribution.events.clear();
  PushWorld();
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  const auto visit = std::find_if(attribution.events.begin(), attribution.events.end(),
                                  [](const platform::LocalAttribution::Event& e) { return e.name == "world_page"; });
  ASSERT_NE(visit, attribution.events.end());
  std::vector<std::string> names;
  // The names are collected in stored order and compared as a list, so a swapped pair fails as
  // well as a missing one.
  for (const auto& [name, value] : visit->values) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"user", "world_title", "pre_state", "tab_name", "fm_from"}));
  EXPECT_EQ(visit->Value("user"), kSampleNickname);
}

// A refresh, a join or a sign-in leaves out the page list, while a reload message asks for it
// again. A covered home holds the reload back until it resumes.
TEST_F(StateWorldHomeTest, ReloadsAskAgainWithoutTheVisitAndAsTheirKindSays) {
  struct Case {
    const char* name;
    enum Message { Refresh, Reload, Join, Login } message;
    bool covered;  // sent while another screen is over the world home
    // The character category came with the first load, so no reload asks for it again.
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {"refresh while current", Case::Refresh, false, {kRole, kHome, kJoinState, kVisitorCount}},
      {"refresh while covered, on resume", Case::Refresh, true, {kRole, kHome, kJoinState, kVisitorCount}},
      {"a join anywhere", Case::Join, false, {kRole, kHome, kJoinState, kVisitorCount}},
      {"a sign-in, on resume", Case::Login, true, {kRole, kHome, kJoinState, kVisitorCount}},
      {"reload while current", Case::Reload, false, {kRole, kHome, kPageList, kJoinState, kVisitorCount}},
      {"reload while covered, on resume", Case::Reload, true, {kRole, kHome, kPageList, kJoinState, kVisitorCount}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    // Role 0 keeps the member check in the expected lists; with role 1 or 3 kJoinState would be
    // missing.
    server().SetFault(kRole, RoleReply(0));
    server().SetFault(kPageList, Replying(kOnePage));
    PushWorld();
    ASSERT_TRUE(WaitForState("StateWorldHome"));
    StateWorldHome* home = Home();
    if (c.covered) {
      ASSERT_TRUE(Open("StateWorldMailbox"));
      Settle();
    }
    // Requests of the first load and of the covering mailbox are dropped, so the list compared
    // below belongs to the reload.
    ForgetRequests();
    ReloadMessage reload(eReloadTarget::WorldView);
    reload.targetKey = kWorld;
    switch (c.message) {
      case Case::Refresh:
        gm().SendMessage(RefreshWorldMessage(kWorld), true);
        break;
      case Case::Reload:
        gm().SendMessage(reload, true);
        break;
      case Case::Join:
        // The join names another world, 1008, and a reload is still expected: unlike the other two
        // world messages, a join is not filtered by world.
        gm().SendMessage(WorldJoinMessage(WorldJoinMessage::eResult::Requested, kWorld + 7), true);
        break;
      case Case::Login:
        gm().SendMessage(LoginMessage(), true);
        break;
    }
    // Two frames let the message take effect before the covered case checks that nothing was sent.
    host().RunFrames(2);
    if (c.covered) {
      EXPECT_TRUE(WorldPaths().empty()) << "nothing while covered";
      gm().PopStateAsync();
      ASSERT_TRUE(WaitForState("StateWorldHome"));
    }
    WaitForQuietWire("the reload");
    EXPECT_EQ(WorldPaths(), c.paths);
    // The reload works in place, so the state object is the same as before.
    EXPECT_EQ(Home(), home);
    server().ClearFaults();
  }
}

// Each message misses in one respect: the right key with another target, the right target with key
// 1002, and a refresh for 1002.
TEST_F(StateWorldHomeTest, MessagesForOtherWorldsAreIgnored) {
  BootAs(Who::SampleUser);
  server().SetFault(kPageList, Replying(kOnePage));
  PushWorld();
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  ForgetRequests();
  ReloadMessage otherTarget(eReloadTarget::WorldTalk);
  otherTarget.targetKey = kWorld;
  ReloadMessage otherWorld(eReloadTarget::WorldView);
  otherWorld.targetKey = kWorld + 1;
  gm().SendMessage(otherTarget, true);
  gm().SendMessage(otherWorld, true);
  gm().SendMessage(RefreshWorldMessage(kWorld + 1), true);
  // The frames give a wrongly started reload time to send something, so that an empty list is real
  // evidence.
  host().RunFrames(5);
  WaitForQuietWire("nothing");
  EXPECT_TRUE(WorldPaths().empty());
}

// The second home takes the page from the first. The first finds it gone on its return, acquires a
// page again and loads in full.
TEST_F(StateWorldHomeTest, ASecondWorldHomeTakesThePageAndTheFirstRebuildsOnReturn) {
  BootAs(Who::SampleUser);
  server().SetFault(kPageList, Replying(kOnePage));
  PushWorld(kWorld);
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  StateWorldHome* first = Home();
  UI::UI_Page_World_Home* firstPage = first->Page();
  ASSERT_NE(firstPage, nullptr);

  // A world home is never pushed right over another: a screen stands between them.
  ASSERT_TRUE(Open("StateWorldMailbox"));
  PushWorld(kWorld + 1);
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  ASSERT_NE(Home(), first);
  EXPECT_EQ(Home()->Page(), firstPage) << "the loaded page is taken over";
  EXPECT_EQ(Home()->WorldKey(), kWorld + 1);

  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
  ForgetRequests();
  gm().PopStateAsync();
  // Both homes have the same state name, so waiting by name would not tell them apart. The
  // condition asks for the first object and for the change to have ended.
  ASSERT_TRUE(RunUntil([&] { return Home() == first && !gm().IsChanging(); }, "the first world back"));
  WaitForQuietWire("the rebuild");
  EXPECT_EQ(WorldPaths(), (std::vector<std::string>{kRole, kHome, kPageList, kJoinState, kVisitorCount}))
      << "a full reload, without the visit";
  ASSERT_NE(first->Page(), nullptr);
  // The page must now belong to the first world and not to 1002.
  EXPECT_EQ(first->Page()->WorldKey(), kWorld);
  EXPECT_TRUE(first->Page()->gameObject().activeInHierarchy());
}

TEST_F(StateWorldHomeTest, BoughtItemsKeepTheReadableKeysSortedAndOnce) {
  BootAs(Who::SampleUser);
  server().SetFault(kPageList, Replying(kOnePage));
  PushWorld();
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  StateWorldHome* home = Home();
  EXPECT_FALSE(home->IsSetPurchasedItems());
  // Of the four items, 30 is readable and comes twice, 12 has an empty property and 5 has one that
  // is not JSON. The expected result is {30}: unreadable items are left out and the duplicate is
  // kept once.
  std::vector<BuyItemStructure> items(4);
  items[0].item_key = 30;
  items[0].item_type = 24;
  items[0].property = R"({"key":9})";
  items[1].item_key = 12;
  items[1].item_type = 24;
  items[1].property = "";
  items[2].item_key = 5;
  items[2].item_type = 24;
  items[2].property = "not json";
  items[3].item_key = 30;
  items[3].item_type = 24;
  items[3].property = R"({"key":9})";
  std::vector<BuyItemInPackageStructure> package(2);
  package[0].item_type = 3;
  package[0].property = R"({"key":4})";
  package[1].item_type = 21;
  package[1].property = "{";
  home->SetPurchaseItemList(items, package);
  EXPECT_TRUE(home->IsSetPurchasedItems());
  EXPECT_EQ(home->PurchasedItemKeys(), (std::vector<int32_t>{30}));
  EXPECT_TRUE(home->IsPurchasedItem(30));
  EXPECT_FALSE(home->IsPurchasedItem(12));
  EXPECT_FALSE(home->IsPurchasedItem(0));
  EXPECT_EQ(package[0].table_key_Mod, 0) << "an item type without a catalogue row keeps no key";
  EXPECT_TRUE(host().log().ContainsError("Invalid property:[]"));
  EXPECT_TRUE(host().log().ContainsError("Invalid property:[not json]"));
  EXPECT_TRUE(host().log().ContainsError("Invalid property:[{]"));

  // Starting from {30}, 7 goes in front, 40 goes to the end and the second 7 changes nothing,
  // which gives {7, 30, 40}.
  home->AddPurchaseItem(7);
  home->AddPurchaseItem(40);
  home->AddPurchaseItem(7);
  EXPECT_EQ(home->PurchasedItemKeys(), (std::vector<int32_t>{7, 30, 40}));
  home->ClearPurchaseItemList();
  EXPECT_TRUE(home->PurchasedItemKeys().empty());
  EXPECT_TRUE(home->IsSetPurchasedItems()) << "clearing keeps the flag";
}

// Unlike a failed role or home record, a failed page list does not drop the screen. The load waits
// on a Retry popup and goes on from the page list when the answer is Yes.
TEST_F(StateWorldHomeTest, AFailedPageListWaitsOnRetryAndOpensWhenItIsAnswered) {
  BootAs(Who::SampleUser);
  Fault serverError;
  serverError.kind = Fault::Status;
  serverError.status = 500;
  serverError.body = R"({"result":{"err":500,"msg":"서버 오류"}})";
  server().SetFault(kPageList, serverError);
  PushWorld(kWorld, false);
  UI::UI_Popup_Common_Embedded* retry = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The popup can be loaded but hidden, so being active is checked as well.
        retry = gm().GetUILoaded<UI::UI_Popup_Common_Embedded>();
        return retry && retry->gameObject().activeSelf();
      },
      "the Retry popup"));
  EXPECT_EQ(Home(), nullptr) << "the load waits";
  EXPECT_EQ(WorldPaths(), (std::vector<std::string>{kRole, kHome, kPageList}));
  // The good reply has to be in place before the answer, since the answer sends the request again.
  server().SetFault(kPageList, Replying(kOnePage));
  ASSERT_TRUE(retry->onResult);
  // Calling the handler directly takes the place of a tap on the popup's button.
  retry->onResult(UI::ePopupResult::Yes);
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  WaitForQuietWire("the rest of the load");
  // The two list requests are the failed one and its repeat. The single visitor count shows that
  // the later steps ran once.
  EXPECT_EQ(RequestsTo(kPageList).size(), 2u);
  EXPECT_EQ(RequestsTo(kVisitorCount).size(), 1u);
}

}  // namespace
