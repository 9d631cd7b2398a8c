#include "aiimage/ui_page_ai_image_making_free_prompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "backend/server/ardeo_stand_in.h"
#include "content/assets/asset_manager.h"
#include "content/config/contents_config.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/ardeo_ai_messages.h"
#include "platform/json/json_reader.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/text/utf16.h"
#include "services/webview/setting_webview_state_param.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Page_AIimage_Making_FreePrompt;
using Fault = backend::ArdeoStandIn::RouteFault;
using Plan = backend::ArdeoStandIn::TaskPlan;

constexpr const char* kUse = "/api/ardeo/use";
constexpr const char* kSave = "/api/ardeo/promptsave";
constexpr const char* kTerms = "/api/viewterms";
constexpr const char* kReward = "/api/rewardcoin";
// These two differ from each other and from the 10 and 5 that BootUser gives the other prices, so
// a page reading the wrong price field shows a wrong number in the cost question.
constexpr int kCostFree = 15;
constexpr int kCostRetryFree = 8;

// n counts copies, not bytes or characters: 300 copies of one Hangul letter are 900 bytes in UTF-8
// but 300 UTF-16 units, the measure the prompt limit uses.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class FreePromptPageTest : public testhost::FeatureFixture {
 protected:
  // Tests whose cases charge or reward the user call BootUser again inside their loop, so this
  // first boot serves their first case only until then.
  void SetUp() override { BootUser(); }
  // The page's texts come with the bundles, as at start-up.
  void BootUser() {
    ASSERT_TRUE(BootWithContentTables(Who::SampleUser));
    TxtMgr::Load(TxtMgr::CurrentLanguage(),
                 [](const std::string& name) { return AssetManager::Instance().LoadTextAsset(name); });
    // The config in use is copied, changed and swapped in whole, so no holder of the old one sees
    // prices change under it.
    auto config = std::make_shared<ContentsConfig>(*gm().GetContentsConfig());
    config->config.ai_image_cost = 10, config->config.ai_image_cost_retry = 5;
    config->config.ai_image_cost_free = kCostFree, config->config.ai_image_cost_retry_free = kCostRetryFree;
    gm().SetContentsConfig(std::move(config));
    // The charge goes through whatever the account holds; the backend's own charging is tested with it.
    server().SetFault(kUse, testhost::Replying(R"({"result":{"err":0,"msg":""},"energy":85})"));
    // The charge answer above reports 85 left, which is this 100 less the new-order price of 15.
    // The answer is fixed, so a retry at 8 also gets 85.
    world().SetEnergy(100);
    // Taken before any page is mounted. Tests compare against it later to show that a failed order
    // or a refused link did not move the user to another screen.
    shownState = CurrentStateName();
  }
  // The page as the making state drives it: retry mode, its data, then the saved record.
  UI_Page_AIimage_Making_FreePrompt* Mount(bool retry = false, std::optional<AIimageSaveStructure> saved = {}) {
    // Each mount gets its own name because some tests mount again without unmounting. The second
    // page is FreePrompt2, and the paths built from name_ then lead to it and not to the earlier
    // one.
    name_ = "FreePrompt" + std::to_string(++mounted_);
    page = MountTemplate<UI_Page_AIimage_Making_FreePrompt>(name_);
    // Over the main screen's bars, under the popups.
    page->gameObject().SetSiblingIndex(host().Find("UICanvas/PopupPanel")->GetSiblingIndex());
    // The order matters: SetData gives the page its default style, and Load comes last so that a
    // saved record can replace it. With nothing saved, the style stays AIimage_Style_3.
    page->InitAfterCreation(&gm());
    page->SetRetryMode(retry);
    page->SetData(-world().User()->user_key, "AIimage_Style_3", 2);
    page->Load(saved);
    // The page refits its scroll content over one frame after loading; two frames let that finish
    // before a test taps or measures anything.
    host().RunFrames(2);
    return page;
  }
  // The page goes as a screen's page goes: destroyed at the end of the frame.
  void Unmount() {
    platform::GameObject::Destroy(&page->gameObject());
    // Cleared before the frame that destroys the object, so no test keeps a pointer to a page that
    // is gone.
    page = nullptr;
    host().RunFrames(1);
  }
  // Built from the latest mount's name, so a path must be asked for after Mount and not kept
  // across mounts.
  std::string Path(const std::string& below) { return "UICanvas/" + name_ + "/" + below; }
  std::string InputPath() { return Path("Scroll/Content/InputPrompt"); }
  std::string NoticePath() { return Path("Scroll/Content/Notice/TxtNotice"); }
  void SetMinor(int minor) { world().User()->minor = minor; }
  template <class Popup>
  Popup* Shown() {
    // A popup can stay loaded while hidden, so being loaded is not enough. Null means either never
    // loaded or not on screen now.
    auto* popup = gm().GetUILoaded<Popup>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // Goes through a host tap instead of calling the handler, so a button that is covered or
  // disabled fails the expectation. Settle then lets the popups and requests the tap caused come
  // to rest.
  void Press(platform::Button* button) {
    ASSERT_TRUE(button);
    EXPECT_EQ(host().Tap(&button->gameObject()), platform::TapResult::Clicked);
    Settle();
  }
  // The title and text of the one-button popup shown, or empty.
  std::string Told() {
    // Title and contents are joined by a slash so one comparison checks both. An empty result
    // means no such popup is up, which tests use to show that nothing was said.
    auto* popup = Shown<UI::UI_Popup_Common_A>();
    return popup ? popup->Title()->text + "/" + popup->TxtContents()->text : std::string();
  }
  void CloseTold() {
    if (auto* popup = Shown<UI::UI_Popup_Common_A>()) Press(popup->btnConfirm);
  }
  // Types the prompt, taps make and confirms the cost asked.
  void Order(const std::string& prompt, int cost) {
    // Returns once the cost is confirmed, which may be before the order is over. Callers wait for
    // IsOrdering to turn false, or for the stalled request, before checking results.
    ASSERT_TRUE(Type(InputPath(), prompt));
    Press(page->btnMake);
    auto* ask = Shown<UI::UI_Popup_Common_B>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->TxtContents()->text, TxtMgr::Get("Popup_Aiimage_Make_1", cost));
    Press(ask->btnYes);
  }
  // Gives the body of the first match in the drawing service's log, so a caller that runs several
  // orders must clear that log first or it reads an earlier order's body.
  std::optional<std::string> SentJson(const std::string& method, const std::string& path) {
    for (const auto& r : host().ardeo().Requests())
      if (r.method == method && r.path == path) return r.body;
    return std::nullopt;
  }

  // Not owned here: the scene destroys the page. Null before the first Mount and after Unmount.
  UI_Page_AIimage_Making_FreePrompt* page = nullptr;
  // The screen the page is mounted over.
  std::string shownState;
  std::string name_;
  int mounted_ = 0;
};

TEST_F(FreePromptPageTest, ThePromptTakesAtMost300UnitsAnd15LinesAndCountsItsUnits) {
  struct Case {
    const char* name;
    std::string typed;
    size_t units;
    int lines;
  };
  const Case cases[] = {
      {"300 letters", Repeat("가", 300), 300, 1},
      {"the 301st unit is refused", Repeat("가", 301), 300, 1},
      {"emoji take two units", Repeat("😀", 3), 6, 1},
      {"an emoji that would pass the limit is left out whole", Repeat("가", 299) + "😀", 299, 1},
      {"the 16th line is refused", Repeat("줄\n", 15) + "줄", 29, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mount();
    ASSERT_TRUE(Type(InputPath(), c.typed));
    const std::string shown = page->inputPrompt->Text();
    // Measured in UTF-16 units because the text is UTF-8 here, where size() would count bytes.
    EXPECT_EQ(platform::text::Utf16Length(shown), c.units);
    EXPECT_EQ(static_cast<int>(std::count(shown.begin(), shown.end(), '\n')) + 1, c.lines);
    EXPECT_EQ(page->txtPromptCount->text, std::to_string(c.units) + "/300");
    Unmount();
  }
}

TEST_F(FreePromptPageTest, SafeModeGoesOffOnlyForAVerifiedAdult) {
  struct Case {
    const char* name;
    int minor;
    bool safeAfterTap;
    const char* told;   // the one-button popup's title and text keys, if any
    bool asksToVerify;  // the verification question
  };
  // The value 3 is there to pin the rule that only 0 and 1 hold the switch back; a page that
  // tested for exactly 2 would fail it.
  const Case cases[] = {
      {"not verified: asked to verify", 0, true, nullptr, true},
      {"a verified minor: refused", 1, true, "Aiimage_Safe_0", false},
      {"a verified adult: off at once", 2, false, nullptr, false},
      {"any other value counts as an adult", 3, false, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMinor(c.minor);
    Mount();
    // A fresh page starts with safe mode on for every value of minor, the adult ones included.
    EXPECT_TRUE(page->IsSafeMode());
    EXPECT_EQ(page->txtSafeModeDesc->text, TxtMgr::Get("Aiimage_Safe_Guide_0"));
    Press(page->btnSafeMode);
    EXPECT_EQ(page->IsSafeMode(), c.safeAfterTap);
    EXPECT_EQ(page->objSafeOff->activeSelf(), !c.safeAfterTap);
    EXPECT_EQ(page->imgSafeBg->color, c.safeAfterTap ? UI_Page_AIimage_Making_FreePrompt::COLOR_ACTIVE_TOGGLE
                                                     : UI_Page_AIimage_Making_FreePrompt::COLOR_INACTIVE_TOGGLE);
    EXPECT_EQ(page->txtSafeModeDesc->text,
              TxtMgr::Get(c.safeAfterTap ? "Aiimage_Safe_Guide_0" : "Aiimage_Safe_Guide_1"));
    EXPECT_EQ(Told(), c.told ? TxtMgr::Get(c.told) + "/" + TxtMgr::Get("Popup_Alert_Adult_0") : std::string());
    // The question is a different popup type from the one Told reads, so a refusal and a question
    // cannot be mistaken for each other.
    auto* ask = Shown<UI::UI_Popup_Common_B>();
    EXPECT_EQ(ask != nullptr, c.asksToVerify);
    if (ask) {
      EXPECT_EQ(ask->Title()->text, TxtMgr::Get("Aiimage_Safe"));
      EXPECT_EQ(ask->txtYes->text, TxtMgr::Get("Btn_Pass_0"));
      // Answering no takes the question away, so it is not still up when the next case looks for
      // one.
      Press(ask->btnNo);
    }
    CloseTold();
    // Switching it on again never asks.
    if (!c.safeAfterTap) {
      Press(page->btnSafeMode);
      EXPECT_TRUE(page->IsSafeMode());
      EXPECT_EQ(Told(), "");
      EXPECT_EQ(Shown<UI::UI_Popup_Common_B>(), nullptr);
    }
    Unmount();
  }
}

TEST_F(FreePromptPageTest, AVerificationLeavesSafeModeOnAndPaysItsRewardOnce) {
  struct Case {
    const char* name;
    const char* outcome;
    bool rewarded;
  };
  const Case cases[] = {
      {"success", "Success", true},
      {"failure", "Fail", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new boot, so the popup and coins of the success case do not count
    // towards the failure case.
    BootUser();
    SetMinor(0);
    Mount();
    const int coins = world().Coin();
    ForgetRequests();
    // Reported twice before the reward's answer: one reward asked.
    page->OnPassAuthComplete(c.outcome);
    page->OnPassAuthComplete(c.outcome);
    ASSERT_TRUE(WaitForQuietWire("the reward"));
    EXPECT_EQ(RequestsTo(kReward).size(), c.rewarded ? 1u : 0u);
    // Passing the verification does not turn the switch by itself; the user has to tap it again.
    EXPECT_TRUE(page->IsSafeMode());
    if (c.rewarded) {
      EXPECT_EQ(Field(kReward, "coin_key"), "7");
      // Checks only that the balance grew, so the test does not depend on the size of the reward.
      EXPECT_GT(world().Coin(), coins);
      auto* told = Shown<UI::UI_Popup_Common_AB>();
      ASSERT_TRUE(told);
      EXPECT_EQ(told->TxtContents()->text, TxtMgr::Get("Alert_PersonalVerify_Complete"));
    } else {
      EXPECT_EQ(world().Coin(), coins);
    }
  }
}

TEST_F(FreePromptPageTest, TheQuestionsYesStartsTheVerificationWhoseFailureLeavesSafeModeOnWithoutReward) {
  SetMinor(0);
  Mount();
  // The error makes the verification end as a failure as soon as its address is asked for.
  server().SetFault("/api/getpassurl", testhost::Replying(R"({"result":{"err":1,"msg":""},"pass_url":""})"));
  ForgetRequests();
  Press(page->btnSafeMode);
  // A second tap while the question is up asks nothing more.
  page->OnClickSafeMode();
  // The second tap above calls the handler directly, so the page's own guard is what is tested,
  // whether or not the popup would have stopped a real tap. A second question would still be up
  // after yes is pressed, or would send a second request.
  host().RunFrames(1);
  auto* ask = Shown<UI::UI_Popup_Common_B>();
  ASSERT_TRUE(ask);
  Press(ask->btnYes);
  ASSERT_TRUE(WaitForQuietWire("the verification"));
  Settle();
  EXPECT_EQ(RequestsTo("/api/getpassurl").size(), 1u);
  EXPECT_EQ(Field("/api/getpassurl", "mode"), "1");
  EXPECT_TRUE(RequestsTo(kReward).empty());
  EXPECT_TRUE(page->IsSafeMode());
  EXPECT_EQ(Shown<UI::UI_Popup_Common_B>(), nullptr);
  // The switch asks again once that verification is over.
  Press(page->btnSafeMode);
  // Shows that the guard is released after a failed verification too; otherwise the switch would
  // stay dead until the page was opened again.
  EXPECT_TRUE(Shown<UI::UI_Popup_Common_B>());
}

TEST_F(FreePromptPageTest, ClosedTipsStayClosedWhenThePageOpensAgain) {
  Mount();
  EXPECT_TRUE(page->objTip_1->activeSelf());
  EXPECT_TRUE(page->objTip_2->activeSelf());
  // Closing the second tip and not the first shows that each tip has its own stored key: the first
  // must still be there after the page is mounted again.
  Press(page->btnCloseTip_2);
  EXPECT_FALSE(page->objTip_2->activeSelf());
  EXPECT_EQ(platform::Runtime::Instance().prefs().GetInt(UI_Page_AIimage_Making_FreePrompt::GUIDE_CHECK_KEY_2, 0), 1);
  Unmount();
  Mount();
  EXPECT_TRUE(page->objTip_1->activeSelf());
  EXPECT_FALSE(page->objTip_2->activeSelf());
}

TEST_F(FreePromptPageTest, TheNoticesLinkOpensTheTermsPageOnceForTwoTaps) {
  Mount();
  EXPECT_EQ(page->txtNotice->text, TxtMgr::Get("FreePrompt_Notice"));
  ForgetRequests();
  // Both taps must land on the link, so the single request counted below is the page dropping the
  // second one, not the host missing it.
  EXPECT_EQ(host().TapLink(NoticePath(), "terms"), platform::TapResult::Clicked);
  EXPECT_EQ(host().TapLink(NoticePath(), "terms"), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateSettingWebView"));
  EXPECT_EQ(RequestsTo(kTerms).size(), 1u);
  EXPECT_EQ(Field(kTerms, "terms_type"), "0");
  auto param = std::dynamic_pointer_cast<SettingWebviewStateParam>(gm().CurrentState()->StateParam);
  // The cast gives null if the new state carries another kind of parameter, so this has to hold
  // before the fields are read.
  ASSERT_TRUE(param);
  EXPECT_FALSE(param->url.empty());
  EXPECT_EQ(param->pageTitle, TxtMgr::Get("Setting_Terms"));
}

TEST_F(FreePromptPageTest, ARefusedTermsRequestLeavesThePageAsItIs) {
  Mount();
  server().SetFault(kTerms, testhost::Replying(R"({"result":{"err":3,"msg":""}})"));
  ASSERT_TRUE(TapLink(NoticePath(), "terms"));
  ASSERT_TRUE(WaitForQuietWire("the terms"));
  Settle();
  EXPECT_EQ(CurrentStateName(), shownState);
  // The link takes a tap again once the answer came.
  ASSERT_TRUE(TapLink(NoticePath(), "terms"));
  ASSERT_TRUE(WaitForQuietWire("the terms again"));
  // Nothing is forgotten between the taps, so the count is the refused request plus the one after
  // it.
  EXPECT_EQ(RequestsTo(kTerms).size(), 2u);
}

TEST_F(FreePromptPageTest, ABlankPromptIsRefusedBeforeAnythingIsAsked) {
  for (const std::string prompt : {"", "   ", "\n\n", "\xE3\x80\x80"}) {
    SCOPED_TRACE(prompt);
    Mount();
    // An empty prompt is left as mounted, since there is nothing to type; spaces and line breaks
    // alone must be refused just the same.
    if (!prompt.empty()) {
      ASSERT_TRUE(Type(InputPath(), prompt));
    }
    Press(page->btnMake);
    EXPECT_EQ(Told(), TxtMgr::Get("Aiimage_No_Prompt") + "/" + TxtMgr::Get("Aiimage_No_Prompt_Desc"));
    EXPECT_EQ(Shown<UI::UI_Popup_Common_B>(), nullptr);
    CloseTold();
    Unmount();
  }
  // Checked once after the loop, so it covers all the prompts: none of them reached the drawing
  // service.
  EXPECT_TRUE(host().ardeo().Requests().empty());
}

TEST_F(FreePromptPageTest, AnOrderSendsThePromptWithItsRatingChargesItsTypeAndSavesThePrompt) {
  struct Case {
    const char* name;
    bool retry;
    bool adultSwitchesOff;
    int cost;
    const char* rating;
    const char* type;
  };
  const Case cases[] = {
      {"new, safe", false, false, kCostFree, "safe", "5"},
      {"retry, safe mode off", true, true, kCostRetryFree, "free", "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootUser();
    SetMinor(c.adultSwitchesOff ? 2 : 0);
    Mount(c.retry);
    // The switch is tapped on the page because a fresh one starts in safe mode; the adult value
    // set before the mount lets it go off without a question.
    if (c.adultSwitchesOff) Press(page->btnSafeMode);
    ForgetRequests();
    // The game server and the drawing service keep separate logs, so both are cleared before the
    // order.
    host().ardeo().ClearRequests();
    const std::string prompt = "긴 은발, 푸른 눈 😀\n미소";
    Order(prompt, c.cost);
    ASSERT_TRUE(RunUntil([&] { return !page->IsOrdering(); }, "the order's end"));
    Settle();
    const std::optional<std::string> sent = SentJson("POST", "/prompt-drawing");
    ASSERT_TRUE(sent);
    ArdeoAI::DrawingFeeePrompt_Req body;
    ASSERT_TRUE(msg::ReadJson(*sent, body));
    // The drawing service is sent the style's display text, while the record saved below keeps the
    // style's key, which does not depend on the language.
    EXPECT_EQ(body.style, TxtMgr::Get("AIimage_Style_3"));
    EXPECT_EQ(body.prompt, prompt);
    EXPECT_EQ(body.rating, c.rating);
    EXPECT_EQ(body.lang, "ko");
    EXPECT_EQ(Field(kUse, "type"), c.type);
    // Saved under the new task: the prompt and its switch, no templates and no weight.
    const std::optional<std::string> saved = Field(kSave, "property");
    ASSERT_TRUE(saved);
    std::optional<AIimageSaveStructure> record = AIimageSaveStructure::Read(*saved);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isFreePrompt);
    EXPECT_EQ(record->freePrompt, prompt);
    EXPECT_EQ(record->isSafeMode, !c.adultSwitchesOff);
    EXPECT_EQ(record->styleStringKey, "AIimage_Style_3");
    EXPECT_EQ(record->weight_point, 0);
    EXPECT_TRUE(record->face.empty() && record->hair.empty() && record->cloth.empty() && record->misc.empty());
    // The drawing may already be done by the time the host settles, so either the loading or the
    // result screen is right.
    EXPECT_TRUE(CurrentStateName() == "StateAIimageLoading" || CurrentStateName() == "StateAIimageResult")
        << CurrentStateName();
  }
}

// Whatever step of an order fails, the user is left on the page with the prompt as typed.
TEST_F(FreePromptPageTest, ATypedPromptSurvivesEveryFailureOfAnOrder) {
  struct Case {
    const char* name;
    std::function<void(backend::ArdeoStandIn&, backend::Backend&)> arrange;
  };
  const Case cases[] = {
      {"the order is refused",
       [](backend::ArdeoStandIn& service, backend::Backend&) {
         Fault f;
         f.status = 500;
         service.SetFault("POST /prompt-drawing", f);
       }},
      {"the order answers junk",
       [](backend::ArdeoStandIn& service, backend::Backend&) {
         Fault f;
         f.kind = Fault::Junk;
         service.SetFault("POST /prompt-drawing", f);
       }},
      {"the charge is refused",
       [](backend::ArdeoStandIn&, backend::Backend& server) {
         server.SetFault(kUse, testhost::Replying(R"({"result":{"err":1060,"msg":""},"energy":3})"));
       }},
      {"the save is refused",
       [](backend::ArdeoStandIn& service, backend::Backend& server) {
         server.SetFault(kSave, testhost::Replying(R"({"result":{"err":5,"msg":""}})"));
         Fault f;
         f.status = 500;
         service.SetFault("GET /drawing/*", f);
       }},
      {"the drawing fails",
       [](backend::ArdeoStandIn& service, backend::Backend&) {
         // The order itself is accepted, but its task is finished at once with a failed status, so
         // the failure comes from the drawing and without a wait.
         Plan plan;
         plan.secondsToDone = 0;
         plan.finalStatus = "failed";
         service.SetNextTasks(plan);
       }},
      {"the first result is cut short",
       [](backend::ArdeoStandIn& service, backend::Backend&) {
         Fault f;
         f.kind = Fault::Cut;
         service.SetFault("GET /drawing/*", f);
       }},
  };
  const std::string prompt = "노을 진 바닷가의 소녀, 수채화 느낌 🌅";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Booting again also puts back the charge answer that succeeds, so the refused charge of one
    // case does not carry into the next.
    BootUser();
    Mount();
    c.arrange(host().ardeo(), server());
    host().ardeo().ClearRequests();
    Order(prompt, kCostFree);
    ASSERT_TRUE(RunUntil([&] { return !page->IsOrdering(); }, "the order's end"));
    Settle();
    // The order went out in every case, so each failure is met after sending and not by an early
    // refusal on the page.
    EXPECT_TRUE(SentJson("POST", "/prompt-drawing"));
    EXPECT_EQ(CurrentStateName(), shownState);
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
    EXPECT_EQ(page->inputPrompt->Text(), prompt);
    // The sample prompt has 21 one-unit characters and an emoji of two, so the counter must still
    // read 23/300.
    EXPECT_EQ(page->txtPromptCount->text, std::to_string(platform::text::Utf16Length(prompt)) + "/300");
  }
}

TEST_F(FreePromptPageTest, APageGoneMidOrderHearsNothingAndLeavesNoCover) {
  Mount();
  Fault stall;
  stall.kind = Fault::Stall;
  host().ardeo().SetFault("POST /prompt-drawing", stall);
  Order("달빛 아래 고양이", kCostFree);
  // Waits until the request is really held by the service, so the page is destroyed in the middle
  // of the order and not before it.
  ASSERT_TRUE(RunUntil([&] { return host().ardeo().StalledCount() == 1; }, "the stalled order"));
  EXPECT_TRUE(gm().IsLoadingBlockingTouch());
  Unmount();
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
  // Forgotten only after the page is gone, so any charge counted below would come from the
  // released order.
  ForgetRequests();
  // The fault goes before the held request is released, so the service is no longer set to stall
  // orders.
  host().ardeo().ClearFaults();
  host().ardeo().ReleaseStalled();
  ASSERT_TRUE(WaitForQuietWire("the released order"));
  // Two more frames give anything still waiting on the answer a chance to run before the checks
  // that nothing happened.
  host().RunFrames(2);
  // Nothing is charged for an order whose page is gone.
  EXPECT_TRUE(RequestsTo(kUse).empty());
  EXPECT_EQ(CurrentStateName(), shownState);
}

TEST_F(FreePromptPageTest, ASavedRecordBringsBackThePromptStyleAndSafeModeAUserMayHave) {
  // The template fields are left at their defaults, as in a record this page saves itself.
  auto record = [](std::string prompt, bool safe) {
    AIimageSaveStructure r;
    r.isFreePrompt = true;
    r.styleStringKey = "AIimage_Style_8";
    r.freePrompt = std::move(prompt);
    r.isSafeMode = safe;
    return r;
  };
  struct Case {
    const char* name;
    std::optional<AIimageSaveStructure> saved;
    int minor;
    std::string prompt;
    std::string style;
    bool safe;
  };
  // A record's safe-mode choice counts only for a verified adult: the same record with it off
  // comes back on for minor 1 and 0, while its prompt and style are kept. In the last case 350
  // letters come back as 300, so the limit holds for loaded text as well as typed text.
  const Case cases[] = {
      {"nothing saved", std::nullopt, 2, "", "AIimage_Style_3", true},
      {"an adult's record with safe mode off", record("검은 코트", false), 2, "검은 코트", "AIimage_Style_8", false},
      {"a record with safe mode on", record("검은 코트", true), 2, "검은 코트", "AIimage_Style_8", true},
      {"a minor's record cannot switch it off", record("검은 코트", false), 1, "검은 코트", "AIimage_Style_8", true},
      {"an unverified user's neither", record("검은 코트", false), 0, "검은 코트", "AIimage_Style_8", true},
      {"a prompt over the limit is cut to it", record(Repeat("가", 350), true), 2, Repeat("가", 300), "AIimage_Style_8",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the mount, because the page decides while loading the record whether safe mode
    // may be off.
    SetMinor(c.minor);
    Mount(false, c.saved);
    EXPECT_EQ(page->inputPrompt->Text(), c.prompt);
    EXPECT_EQ(page->txtPromptCount->text, std::to_string(platform::text::Utf16Length(c.prompt)) + "/300");
    EXPECT_EQ(page->StyleStringKey(), c.style);
    EXPECT_EQ(page->IsSafeMode(), c.safe);
    // The scroll content fits again after the one-frame refresh.
    EXPECT_TRUE(page->sizeFitter->enabled());
    Unmount();
  }
}

}  // namespace
