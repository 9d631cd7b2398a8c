#include "aiimage/state_ai_image_result.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "aiimage/ai_image_loading_state_param.h"
#include "aiimage/ai_image_making_state_param.h"
#include "aiimage/ai_image_photo_card_state_param.h"
#include "aiimage/state_ai_image_loading.h"
#include "aiimage/state_ai_image_making.h"
#include "aiimage/state_ai_image_photo_card.h"
#include "aiimage/tables/ai_image_save_structure.h"
#include "aiimage/ui_contents_unit_ai_image.h"
#include "aiimage/ui_page_ai_image_result.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "economy/shop/buy_energy_state_param.h"
#include "economy/shop/state_buy_energy.h"
#include "net/account_requests.h"
#include "platform/device/analytics.h"
#include "services/agents/firebase_agent.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "world/community/postbox/state_world_mailbox.h"
#include "world/community/postbox/ui_contents_unit_mailbox.h"
#include "world/community/postbox/ui_page_mailbox.h"

namespace {

using backend::ArdeoStandIn;
using GameState::StateAIimageResult;
using UI::UI_Page_AIimage_Result;

constexpr int32_t kShownTask = 42;
constexpr const char* kUse = "/api/ardeo/use";
constexpr const char* kLoad = "/api/ardeo/promptlist";
constexpr const char* kSave = "/api/ardeo/promptsave";

// With the content tables loaded, options 12, 1 and 7 go into an order with the weights 2, 0 and
// 1, which are the multipliers the try-again test expects. The weight 3 of option 999 must not
// show up there, while a weight of 0 must.
AIimageSaveStructure Preset() {
  AIimageSaveStructure s;
  s.styleStringKey = "AIimage_Style_1";
  s.genderKey = 2;
  s.weight_point = 2;
  // 12 and 7 are options of the table, 999 is none: it is left out of both lists.
  s.face = {AIimageDataStructure{}, AIimageDataStructure{}};
  s.face[0].table_id = 12, s.face[0].weight = 2;
  s.face[1].table_id = 1, s.face[1].weight = 0;
  s.hair = {AIimageDataStructure{}};
  s.hair[0].table_id = 7, s.hair[0].weight = 1;
  s.cloth = {AIimageDataStructure{}};
  s.cloth[0].table_id = 999, s.cloth[0].weight = 3;
  return s;
}

// The safe flag ends up as the order's rating, "safe" or "free"; the kind of order stays the same
// for both.
AIimageSaveStructure FreePrompt(bool safe) {
  AIimageSaveStructure s;
  s.styleStringKey = "AIimage_Style_2";
  s.isFreePrompt = true;
  s.freePrompt = "달빛 아래 책을 읽는 고양이";
  s.isSafeMode = safe;
  return s;
}

class StateAIimageResultTest : public testhost::FeatureFixture {
 protected:
  // With the tables, the option rows of saved settings are known.
  void BootWithEnergy(int energy, bool tables = false) {
    // Only the try-again test needs the tables, because it compares the option names sent in the
    // order.
    if (tables)
      ASSERT_TRUE(BootWithContentTables(Who::SampleUser));
    else
      Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    FirebaseAgent::Instance().analytics().SetAnalyticsCollectionEnabled(true);
    // The prices the backend charges, as the contents configuration tells them.
    auto config = std::make_shared<ContentsConfig>(*gm().GetContentsConfig());
    // All four prices differ, so a charge for the wrong kind or for a first drawing instead of a
    // retry shows up in the energy left. A preset retry costs 5.
    config->config.ai_image_cost = 10;
    config->config.ai_image_cost_free = 15;
    config->config.ai_image_cost_retry = 5;
    config->config.ai_image_cost_retry_free = 8;
    gm().SetContentsConfig(std::move(config));
    SetEnergy(energy);
  }
  // Sets both balances. The client's decides whether an order is tried at all, the server's
  // whether the charge is accepted, so a test that wants them to differ changes the server's
  // afterwards.
  void SetEnergy(int energy) {
    ASSERT_TRUE(server().SetEnergy(kSampleNickname, energy));
    world().SetEnergy(energy);
  }
  int ServerEnergy() { return server().FindAccount(kSampleNickname)->energy; }
  void SaveSettings(int32_t task, const AIimageSaveStructure& record) {
    EXPECT_EQ(Call(&AccountRequests::ReqArdeoAI_SaveData, task, record.ToJson()).result.err, 0);
  }
  // A popup stays loaded after it closes, so being loaded is not enough: only an active one
  // counts. The two helpers below follow the same rule.
  UI::UI_Popup_Common_B* YesNo() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_B>();
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }
  UI::UI_Popup_Common_AB* OnlyTitle() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }
  UI::UI_Popup_Common_A* Notice() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }
  // Fails when the tap does not land as a click, so a covered or disabled button is noticed here
  // and not in a later check.
  void Press(platform::Button* button) {
    ASSERT_TRUE(button);
    EXPECT_EQ(host().Tap(&button->gameObject()), platform::TapResult::Clicked);
    Settle();
  }
  // Opens the result of task 42 over the current screen and waits until it has read the task's kind.
  StateAIimageResult* OpenResult(std::vector<std::string> urls = {"http://ardeo.test/images/42/1.png"}) {
    auto param = std::make_shared<AIimageResultStateParam>();
    param->task_id = kShownTask;
    param->image_urls = std::move(urls);
    // The current state is recorded as the sender, so opening from the mailbox makes OnLoad set
    // isReturnPrevState.
    param->senderState = gm().CurrentState()->weak_from_this();
    gm().PushStateAsync<StateAIimageResult>(param);
    // Reaching the state is not enough, since OnLoad may still be asking for the task's settings.
    // That request has to end before the records are cleared, or it would be counted as the test's
    // own.
    if (!WaitForState("StateAIimageResult") || !WaitForQuietWire("the result's settings")) return nullptr;
    ForgetRequests();
    host().ardeo().ClearRequests();
    return Current<StateAIimageResult>();
  }
  // Null as soon as another state is current, so it has to be read before a button leads away from
  // the result.
  UI_Page_AIimage_Result* Page() {
    auto* state = Current<StateAIimageResult>();
    return state ? state->uiResult() : nullptr;
  }
  std::vector<std::string> Events(const std::string& name) {
    std::vector<std::string> found;
    // The cast to a reference throws if the analytics in use are not the local ones that record
    // events.
    auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
    for (const auto& e : analytics.events)
      if (e.name == name) found.push_back(e.name);
    return found;
  }
  // Keeps only the POST requests the drawing service received, which are the orders; anything else
  // sent to it is left out of the counts.
  std::vector<ArdeoStandIn::Received> Orders() {
    std::vector<ArdeoStandIn::Received> out;
    for (const auto& r : host().ardeo().Requests())
      if (r.method == "POST") out.push_back(r);
    return out;
  }
};

// Closing asks first; No stays, Yes returns to the mailbox that opened the result, or else to the root screen.
TEST_F(StateAIimageResultTest, ClosingReturnsToTheMailboxOrToTheRoot) {
  for (bool fromMailbox : {false, true}) {
    SCOPED_TRACE(fromMailbox);
    // Each round boots afresh, so the second does not start on the states left by the first.
    Boot(Who::SampleUser);
    if (fromMailbox) {
      world().MoveState(EGameState::WorldMailbox, {});
      ASSERT_TRUE(WaitForState("StateWorldMailbox"));
    }
    StateAIimageResult* result = OpenResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->isReturnPrevState, fromMailbox);

    result->Back();
    ASSERT_NE(YesNo(), nullptr);
    EXPECT_EQ(YesNo()->Title()->text, TxtMgr::Get("Popup_Quit_Aiimage"));
    // No must leave the result current and able to ask again, which the second Back() relies on.
    Press(YesNo()->btnNo);
    EXPECT_NE(Current<StateAIimageResult>(), nullptr);

    result->Back();
    ASSERT_NE(YesNo(), nullptr);
    Press(YesNo()->btnYes);
    ASSERT_TRUE(WaitForState(fromMailbox ? "StateWorldMailbox" : "StateMain"));
  }
}

// The page's kind comes from the task's saved settings when the result was not handed over by the making step.
TEST_F(StateAIimageResultTest, TheButtonsFollowTheSavedKindOfTheTask) {
  struct Case {
    const char* name;
    std::optional<AIimageSaveStructure> saved;
    std::string label;
  } cases[] = {
      {"free prompt", FreePrompt(true), TxtMgr::Get("AIimage_Change_Prompt")},
      {"preset", Preset(), TxtMgr::Get("AIimage_Change_Settings")},
      {"nothing saved", std::nullopt, TxtMgr::Get("AIimage_Change_Settings")},
  };
  BootWithEnergy(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share task 42, so the last one has to overwrite the preset record of the case
    // before it; just skipping the save would leave that record in place.
    if (c.saved)
      SaveSettings(kShownTask, *c.saved);
    else
      EXPECT_EQ(Call(&AccountRequests::ReqArdeoAI_SaveData, kShownTask, std::string()).result.err, 0);
    ASSERT_NE(OpenResult(), nullptr);
    EXPECT_EQ(Page()->txtChangeSettings->text, c.label);
    // Pops directly instead of through Close, so no quit question comes up between the cases.
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// Try again orders the saved settings once more, pays the retry price for the new task, files the settings under
// it and waits for the drawing.
TEST_F(StateAIimageResultTest, TryAgainOrdersTheSavedSettingsPaysAndWaits) {
  struct Case {
    const char* name;
    AIimageSaveStructure saved;
    const char* route;
    const char* type;
  } cases[] = {
      {"preset", Preset(), "/drawing", "4"},
      {"free prompt, safe", FreePrompt(true), "/prompt-drawing", "6"},
      {"free prompt, free", FreePrompt(false), "/prompt-drawing", "6"},
  };
  // Starting with no energy also shows that opening a result costs nothing; the price is set only
  // once the page is up.
  BootWithEnergy(0, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveSettings(kShownTask, c.saved);
    ArdeoStandIn::TaskPlan plan;
    // A queue and a long drawing time keep the new task unfinished, so the loading screen is still
    // there while the checks run.
    plan.queue = 3;
    plan.secondsToDone = 1000;
    host().ardeo().SetNextTasks(plan);
    ASSERT_NE(OpenResult(), nullptr);
    // The second argument asks for the retry price. A preset is sent with 5 energy, which must
    // leave 0 on both sides.
    const int price = gm().GetAIimageCost(c.saved.isFreePrompt, true);
    // Exactly the price is enough.
    SetEnergy(price);
    Press(Page()->btnTryAgain);
    ASSERT_TRUE(WaitForState("StateAIimageLoading"));

    const std::vector<ArdeoStandIn::Received> orders = Orders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].path, c.route);
    const nlohmann::json body = nlohmann::json::parse(orders[0].body);
    EXPECT_EQ(body["style"], TxtMgr::Get(c.saved.styleStringKey));
    if (c.saved.isFreePrompt) {
      EXPECT_EQ(body["prompt"], c.saved.freePrompt);
      EXPECT_EQ(body["rating"], c.saved.isSafeMode ? "safe" : "free");
    } else {
      EXPECT_EQ(body["gender"], TxtMgr::Get("AIimage_Gender_2"));
      EXPECT_EQ(body["template_keys"], nlohmann::json::array({"공주 드레스", "동그란 눈", "머리색-검은색"}));
      EXPECT_EQ(body["template_multipliers"], nlohmann::json::array({2.0, 0.0, 1.0}));
    }
    const std::string newTask = std::to_string(host().ardeo().LastTaskId());
    // The settings are read first, then the charge is made, then the settings are filed. The order
    // itself goes to the drawing service and is not in this list, but it must come before the
    // charge, because the charge already carries the new task's id.
    EXPECT_EQ(PathsInOrderBesideTheWorkroom(), (std::vector<std::string>{kLoad, kUse, kSave}));
    EXPECT_EQ(Field(kLoad, "task_id"), std::to_string(kShownTask));
    EXPECT_EQ(Field(kUse, "task_id"), newTask);
    EXPECT_EQ(Field(kUse, "type"), c.type);
    EXPECT_EQ(Field(kSave, "task_id"), newTask);
    // The filed record is read back and compared as JSON, so the new task must get the settings
    // unchanged and can itself be tried again later.
    EXPECT_EQ(AIimageSaveStructure::Read(Field(kSave, "property").value_or(""))->ToJson(), c.saved.ToJson());
    EXPECT_EQ(ServerEnergy(), 0);
    EXPECT_EQ(world().Energy(), 0);
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());

    auto* loading = Current<GameState::StateAIimageLoading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->task_id, host().ardeo().LastTaskId());
    EXPECT_EQ(loading->isFreePrompt, c.saved.isFreePrompt);
    // The loading screen lies over the result, so all states are popped to start the next case
    // from the root.
    gm().PopAllStateAsync(std::make_shared<LoadStateParam>(), nullptr);
    ASSERT_TRUE(WaitForState("StateMain"));
    Settle();
  }
}

// The client's balance is checked before anything is sent: too little energy leads to a question,
// and neither the drawing service nor the server hears of the try.
TEST_F(StateAIimageResultTest, OneEnergyShortOffersTheEnergyShopAndSendsNothing) {
  BootWithEnergy(0);
  SaveSettings(kShownTask, Preset());
  ASSERT_NE(OpenResult(), nullptr);
  // The retry price for a preset is 5, so this leaves 4, the highest balance that must still be
  // turned down.
  SetEnergy(gm().GetAIimageCost(false, true) - 1);
  Press(Page()->btnTryAgain);
  ASSERT_NE(OnlyTitle(), nullptr);
  EXPECT_EQ(OnlyTitle()->TxtContents()->text, TxtMgr::Get("Popup_Not_Enough_Energy"));
  Press(OnlyTitle()->btnNo);
  EXPECT_TRUE(Events("fm_aiimage_click_try_again").empty());
  EXPECT_TRUE(PathsInOrderBesideTheWorkroom().empty());
  EXPECT_TRUE(Orders().empty());

  Press(Page()->btnTryAgain);
  ASSERT_NE(OnlyTitle(), nullptr);
  Press(OnlyTitle()->btnYes);
  ASSERT_TRUE(WaitForState("StateBuyEnergy"));
  // Two presses, but one event: the try that was declined is not logged, the one that went on to
  // the shop is.
  EXPECT_EQ(Events("fm_aiimage_click_try_again").size(), 1u);
  auto param = std::dynamic_pointer_cast<BuyEnergyStateParam>(Current<GameState::StateBuyEnergy>()->CachedStateParam());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->item_category_key, 13);
  EXPECT_TRUE(Orders().empty());
}

// Whatever stops a make-again, the cover comes down, the screen stays, and energy is only spent on a drawing the
// service took.
TEST_F(StateAIimageResultTest, AMakeAgainThatCannotGoOnLeavesTheResultAndTheEnergy) {
  struct Case {
    const char* name;
    bool saved;
    bool orderRefused;
    // An answer of the order route in place of the service's own; empty for none.
    std::string orderAnswer;
    // The status the service gives the task once its drawing time is over; with a time of 0 that
    // is at once.
    std::string finalStatus;
    // When false, the server holds one energy less than the client believes, so the client's own
    // check passes and the server refuses the charge.
    bool energyOnServer;
    // The number of orders and of charge requests expected. A refused charge still counts as a
    // request, so 1 here does not mean that energy was taken.
    size_t orders;
    size_t charges;
    std::string notice;
  } cases[] = {
      {"no saved settings", false, false, "", "done", true, 0, 0, ""},
      {"order refused", true, true, "", "done", true, 1, 0, ""},
      {"order answered without a task", true, false, "{}", "done", true, 1, 0, ""},
      {"failed at once", true, false, "", "failed", true, 1, 1, TxtMgr::Get("Ardeo_Data_Error")},
      {"charge refused", true, false, "", "done", false, 1, 1, ""},
  };
  BootWithEnergy(0);
  const int price = gm().GetAIimageCost(false, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fault stays set until it is cleared, so without this the refused order would also stop the
    // cases after it.
    host().ardeo().ClearFaults();
    if (c.saved)
      SaveSettings(kShownTask, Preset());
    else
      EXPECT_EQ(Call(&AccountRequests::ReqArdeoAI_SaveData, kShownTask, std::string("  ")).result.err, 0);
    ArdeoStandIn::TaskPlan plan;
    plan.secondsToDone = 0;
    plan.finalStatus = c.finalStatus;
    host().ardeo().SetNextTasks(plan);
    if (c.orderRefused) {
      ArdeoStandIn::RouteFault fault;
      fault.status = 500;
      host().ardeo().SetFault("POST /drawing", fault);
    }
    if (!c.orderAnswer.empty()) {
      ArdeoStandIn::RouteFault answer;
      answer.status = 200;
      answer.body = c.orderAnswer;
      host().ardeo().SetFault("POST /drawing", answer);
    }
    ASSERT_NE(OpenResult(), nullptr);
    SetEnergy(price);
    if (!c.energyOnServer) {
      // Lowered after SetEnergy has set both balances: with a price of 5 the client shows 5 and
      // the server has 4.
      ASSERT_TRUE(server().SetEnergy(kSampleNickname, price - 1));
    }
    Press(Page()->btnTryAgain);
    // Waits for the flag to drop instead of for a new state, since the result stays current in all
    // of these cases. The page is tested for null first.
    ASSERT_TRUE(RunUntil([this] { return Page() && !Page()->IsMakingAgain(); }, "the make-again's end"));
    Settle();
    EXPECT_EQ(CurrentStateName(), "StateAIimageResult");
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
    EXPECT_EQ(Orders().size(), c.orders);
    EXPECT_EQ(RequestsTo(kUse).size(), c.charges);
    // Energy is never lost: a drawing that failed gives back what it cost by the next request.
    EXPECT_EQ(Call(&AccountRequests::ReqUserInfo).energy_user, c.energyOnServer ? price : price - 1);
    if (!c.notice.empty()) {
      ASSERT_NE(Notice(), nullptr);
      EXPECT_EQ(Notice()->Title()->text, c.notice);
    }
    // Both popups are hidden so that a notice from one case is not found by the next.
    gm().HideUI<UI::UI_Popup_Common_A>();
    gm().HideUI<UI::UI_Popup_Common_AB>();
    Settle();
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// While a make-again is out, the back key and a second tap do nothing: one order, one charge.
TEST_F(StateAIimageResultTest, BackKeyAndASecondTapWaitWhileTheOrderIsOut) {
  BootWithEnergy(0);
  SaveSettings(kShownTask, Preset());
  ASSERT_NE(OpenResult(), nullptr);
  // Enough for several retries at 5, so a second charge would be visible: one leaves 15, two would
  // leave 10.
  SetEnergy(20);
  ArdeoStandIn::RouteFault stall;
  // A stalled order gets no answer until it is released, which holds the page in its make-again
  // for as long as the test needs.
  stall.kind = ArdeoStandIn::RouteFault::Stall;
  host().ardeo().SetFault("POST /drawing", stall);
  Press(Page()->btnTryAgain);
  // Waits until the service really holds the order; before that, the back key would be tested too
  // early.
  ASSERT_TRUE(RunUntil([this] { return host().ardeo().StalledCount() == 1; }, "the stalled order"));
  ASSERT_TRUE(Page()->IsMakingAgain());
  host().PressBack();
  Settle();
  EXPECT_EQ(YesNo(), nullptr) << "no quit question while the order is out";
  // Calls the handler directly instead of using Press, which would fail if the tap did not land.
  // The handler itself must ignore the second call.
  Page()->OnClickTryAgain();
  // The fault is cleared before the release, so no later order can stall and the make-again can
  // run to its end.
  host().ardeo().ClearFaults();
  host().ardeo().ReleaseStalled();
  ASSERT_TRUE(WaitForState("StateAIimageLoading"));
  EXPECT_EQ(Orders().size(), 1u);
  EXPECT_EQ(RequestsTo(kUse).size(), 1u);
  EXPECT_EQ(ServerEnergy(), 20 - gm().GetAIimageCost(false, true));
}

// Change settings goes back to the making step when it is below, keeping its page; otherwise it opens a making step
// of its own with the task's settings.
TEST_F(StateAIimageResultTest, ChangeSettingsPopsToTheMakingStepBelowOrPushesOne) {
  BootWithEnergy(0);
  SaveSettings(kShownTask, Preset());

  // This result is opened over the root screen, so there is no making step below and one has to be
  // pushed.
  ASSERT_NE(OpenResult(), nullptr);
  Press(Page()->btnChangeSettings);
  ASSERT_NE(YesNo(), nullptr);
  EXPECT_EQ(YesNo()->Title()->text, TxtMgr::Get("Popup_Change_Prompt_Title_2"));
  Press(YesNo()->btnNo);
  EXPECT_TRUE(PathsInOrderBesideTheWorkroom().empty());
  Press(Page()->btnChangeSettings);
  Press(YesNo()->btnYes);
  ASSERT_TRUE(WaitForState("StateAIimageMaking"));
  // Answering No sent nothing, so this one load belongs to the Yes. The new making step needs it,
  // because the settings are held by the server.
  EXPECT_EQ(RequestsTo(kLoad).size(), 1u);
  EXPECT_EQ(Events("fm_aiimage_click_change_settings").size(), 1u);
  // The pointer is kept to show later that the same making step comes back, not a new one of the
  // same type.
  auto* making = Current<GameState::StateAIimageMaking>();
  auto param = std::dynamic_pointer_cast<AIimageMakingStateParam>(making->StateParam);
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->styleStringKey, "AIimage_Style_1");
  EXPECT_EQ(param->gender_key, 2);
  EXPECT_FALSE(param->isFreePrompt);
  ASSERT_TRUE(param->savedData);
  EXPECT_EQ(param->savedData->ToJson(), Preset().ToJson());

  // The result over this making step pops back to it without asking the backend.
  ASSERT_NE(OpenResult(), nullptr);
  // Held weakly, so the test does not keep the popped result alive and can see that it is
  // released.
  std::weak_ptr<GameState::AbstractGameState> second = Current<StateAIimageResult>()->weak_from_this();
  Press(Page()->btnChangeSettings);
  Press(YesNo()->btnYes);
  ASSERT_TRUE(RunUntil([&] { return Current<GameState::StateAIimageMaking>() == making && !gm().IsChanging(); },
                       "the same making step"));
  EXPECT_TRUE(RequestsTo(kLoad).empty());
  // Gives the game two frames to let go of the popped state before the check.
  host().RunFrames(2);
  EXPECT_TRUE(second.expired());
}

TEST_F(StateAIimageResultTest, PhotoCardTakesThePickedPictureAndItsAddress) {
  BootWithEnergy(0);
  const std::string url = "http://ardeo.test/images/42/1.png";
  // Answers the picture's address with a 16 by 16 PNG, so the page can load a real texture without
  // a network.
  host().content().Answer(url, 200, testhost::PngBytes(16, 16));
  ASSERT_NE(OpenResult({url}), nullptr);
  // The photo card receives the loaded texture, so the picture must have arrived before it is
  // picked.
  ASSERT_TRUE(RunUntil([this] { return Page()->units[0]->Texture() != nullptr; }, "the picture"));
  // The picture is picked first, since the photo card button acts on the picked one.
  Page()->OnClickImage(*Page()->units[0]);
  Press(Page()->btnPhotoCard);
  ASSERT_TRUE(WaitForState("StateAIimagePhotoCard"));
  auto param =
      std::dynamic_pointer_cast<AIimagePhotoCardStateParam>(Current<GameState::StateAIimagePhotoCard>()->StateParam);
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->task_id, kShownTask);
  EXPECT_EQ(param->url, url);
  EXPECT_NE(param->texture, nullptr);
}

// The postbox's cell of the entry that carries the task, among those shown; null when none does.
UI::UI_ContentsUnit_Mailbox* CellOfTask(platform::GameObject& node, int task) {
  // Both the kind of entry and the key must match, as a key alone could belong to another kind. A
  // cell that is not active is passed over, but its children are still searched.
  if (auto* cell = node.GetComponent<UI::UI_ContentsUnit_Mailbox>();
      cell && node.activeInHierarchy() && cell->Data().send_type == 1 && cell->Data().target_key == task)
    return cell;
  // Goes depth first through the children and stops at the first match.
  for (size_t i = 0; i < node.childCount(); ++i)
    if (auto* found = CellOfTask(*node.child(i), task)) return found;
  return nullptr;
}

// A drawing paid for and left to wait reaches the postbox once it is done; its entry opens the pictures, and the
// result closes back to the postbox.
TEST_F(StateAIimageResultTest, APaidDrawingThatFinishesOpensFromThePostboxAndClosesBackToIt) {
  BootWithEnergy(0);
  gm().LoadToastMessage();
  SaveSettings(kShownTask, Preset());
  ArdeoStandIn::TaskPlan plan;
  plan.secondsToDone = 50;
  plan.pictures = 2;
  host().ardeo().SetNextTasks(plan);
  ASSERT_NE(OpenResult(), nullptr);
  // Exactly the price of a preset retry, so the balance is 0 once the order is paid.
  SetEnergy(5);
  Press(Page()->btnTryAgain);
  ASSERT_TRUE(WaitForState("StateAIimageLoading"));
  // The new task's id, not 42; the postbox entry and the result opened from it must both carry
  // this one.
  const int task = host().ardeo().LastTaskId();
  // Confirms the payment before the user leaves, so the last energy check compares with a known 0.
  ASSERT_EQ(Call(&AccountRequests::ReqUserInfo).energy_user, 0);
  // The user leaves the waiting screen; the service draws on.
  host().PressBack();
  ASSERT_TRUE(WaitForState("StateMain"));
  // Moves the service on by just the 50 seconds the drawing takes, while the client is at the root
  // and no longer waits for it.
  host().ardeo().Advance(50);

  // The postbox is opened only after the drawing is done, so its list can already hold the entry.
  gm().PushStateAsync<GameState::StateWorldMailbox>(std::make_shared<LoadStateParam>());
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
  ASSERT_TRUE(WaitForQuietWire("the postbox"));
  auto* mailbox = Current<GameState::StateWorldMailbox>();
  ASSERT_NE(mailbox->uiPage(), nullptr);
  UI::UI_ContentsUnit_Mailbox* cell = CellOfTask(mailbox->uiPage()->gameObject(), task);
  ASSERT_NE(cell, nullptr) << "the drawing's entry";
  mailbox->uiPage()->OnClickUnit(*cell);
  ASSERT_TRUE(WaitForState("StateAIimageResult"));
  // The settings are read by task id here, as the result was not opened over a making step.
  ASSERT_TRUE(WaitForQuietWire("the entry's confirm and the result's settings"));
  EXPECT_EQ(Page()->TaskId(), task);
  EXPECT_EQ(Page()->units[0]->URL(), host().ardeo().baseUrl() + "/images/" + std::to_string(task) + "/1.png");
  // A paid drawing costs what it cost once, and nothing comes back for one that was drawn.
  EXPECT_EQ(Call(&AccountRequests::ReqUserInfo).energy_user, 0);

  // The mailbox was the sender, so Yes pops one level back to it and not to the root.
  Current<StateAIimageResult>()->Back();
  ASSERT_NE(YesNo(), nullptr);
  Press(YesNo()->btnYes);
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
}

}  // namespace
