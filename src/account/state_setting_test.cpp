// The settings menu over real HTTP: what its rows and banner show for a guest, a reader, a writer and a verified
// user; the event's states; the version row by server target; one tap, one action, also after rebuilds and while a
// request is out; the sign-in gates; writer info; and the log-out with its failure.
#include "account/state_setting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/state_setting_writer_info.h"
#include "account/ui_contents_setting_menus.h"
#include "account/ui_contents_unit_setting_element.h"
#include "account/ui_page_settings.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/config/app_version.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/service_messages.h"
#include "net/pelko_network.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateSetting;
using UI::UI_ContentsUnit_SettingElement;
using UI::UI_Page_Settings;
using Who = testhost::FeatureFixture::Who;

constexpr const char* kRows = "UICanvas/PagePanel/UI_Page_Settings/Scroll/Content/";
constexpr const char* kEventCheck = "/api/event/signupcheck";

// Builds a reply with err in its result. EventStateShowsTheBanner uses the same body to hand the
// screen an event state, 0 included.
std::string Refusal(int err) { return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":"거절"}})"; }

class StateSettingTest : public testhost::FeatureFixture {
 protected:
  void TearDown() override { server().Stop(); }

  // Waits for the wire before the half second, so the answers that shape the rows and the banner
  // are in when the page is read. Null if the screen does not open or the wire does not settle.
  UI_Page_Settings* OpenSettings() {
    if (!Open("StateSetting") || !WaitForQuietWire("the settings load")) return nullptr;
    AdvanceSeconds(0.5);
    return Current<StateSetting>()->stateUI();
  }
  UI_ContentsUnit_SettingElement* Row(eSettingMenus menu) {
    UI_Page_Settings* page = Current<StateSetting>() ? Current<StateSetting>()->stateUI() : nullptr;
    return page ? page->menuRoot->Row(menu) : nullptr;
  }
  bool TapRow(eSettingMenus menu) { return Tap(kRows + NameOf(menu)); }
  template <class Popup>
  Popup* Shown() {
    auto* popup = gm().GetUILoaded<Popup>();
    // A loaded popup may be closed, so it counts as shown only while it is active in the
    // hierarchy.
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // The title must equal the text, while the contents need only begin with it, so a text with more
  // behind it still matches. Both popups are cast to their common base to go through one loop, the
  // AB popup first.
  bool PopupSays(const std::string& key) {
    for (UI::UI_Popup_Default* p : {static_cast<UI::UI_Popup_Default*>(Shown<UI::UI_Popup_Common_AB>()),
                                    static_cast<UI::UI_Popup_Default*>(Shown<UI::UI_Popup_Common_A>())})
      if (p && (p->title->text == TxtMgr::Get(key) || p->txtContents->text.find(TxtMgr::Get(key)) == 0)) return true;
    return false;
  }
};

// ---- who is signed in ---------------------------------------------------------------------------

struct WhoCase {
  const char* name;
  Who who;
  // Put on the user after Boot through di; it is not part of the identity in who.
  bool verified;
  // Serves twice: the event check is expected to be sent, and the banner to be shown.
  bool asksEvent;
  const char* logoutKey;
  const char* verifyKey;
};

class StateSettingWhoTest : public StateSettingTest, public ::testing::WithParamInterface<WhoCase> {};

TEST_P(StateSettingWhoTest, RowsAndBannerFollowTheUser) {
  const WhoCase& c = GetParam();
  Boot(c.who, WithPreference("Tutorial", 1));
  if (c.verified) world().User()->di = "di-sample";
  ForgetRequests();
  UI_Page_Settings* page = OpenSettings();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(RequestsTo(kEventCheck).size(), c.asksEvent ? 1u : 0u);
  EXPECT_EQ(page->objEnergyBanner->activeSelf(), c.asksEvent) << "the backend's event is open to every new user";
  EXPECT_EQ(Row(eSettingMenus::Logout)->textTitle->text, TxtMgr::Get(c.logoutKey));
  UI_ContentsUnit_SettingElement* verify = Row(eSettingMenus::PersonalVerify);
  EXPECT_EQ(verify->textTitle->text, TxtMgr::Get(c.verifyKey));
  EXPECT_EQ(verify->textDesc->gameObject().activeSelf(), !c.verified);
  ForgetRequests();
  if (c.verified) {
    ASSERT_TRUE(TapRow(eSettingMenus::PersonalVerify));
    AdvanceSeconds(0.5);
    EXPECT_EQ(CurrentStateName(), "StateSetting") << "a verified row takes no tap";
    EXPECT_TRUE(PathsInOrder().empty());
  }
}

// Reader and writer expect the same rows here; they part at writer info, tested further down. The
// lambda turns each name into the test's suffix, which gtest requires to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Users, StateSettingWhoTest,
                         ::testing::Values(WhoCase{"guest", Who::Guest, false, false, "Setting_Login", "Auth"},
                                           WhoCase{"reader", Who::SampleUser, false, true, "Setting_Logout", "Auth"},
                                           WhoCase{"writer", Who::SampleWriter, false, true, "Setting_Logout", "Auth"},
                                           WhoCase{"verified", Who::SampleUser, true, true, "Setting_Logout",
                                                   "Title_Setting_PersonalVarify_Complete"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the event banner ---------------------------------------------------------------------------

TEST_F(StateSettingTest, EventStateShowsTheBanner) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  struct Case {
    int state;
    bool shown;
    bool joinedCover;
    bool tappable;
  };
  // The state comes as the err of the check: 0 hides the banner, 1 shows it covered and closed to
  // taps because the user has joined, 2 shows it open for joining, and 7 hides it like 0.
  for (const Case& c : {Case{0, false, false, true}, Case{1, true, true, false}, Case{2, true, false, true},
                        Case{7, false, false, true}}) {
    server().SetFault(kEventCheck, testhost::Replying(Refusal(c.state)));
    UI_Page_Settings* page = OpenSettings();
    ASSERT_NE(page, nullptr) << c.state;
    EXPECT_EQ(page->objEnergyBanner->activeSelf(), c.shown) << c.state;
    EXPECT_EQ(page->objEnergyDisable->activeSelf(), c.joinedCover) << c.state;
    EXPECT_EQ(page->btnEnergy->interactable, c.tappable) << c.state;
    // The screen is left on each pass, so the next OpenSettings loads it again and meets the next
    // state.
    Current<StateSetting>()->OnClickBack();
    ASSERT_TRUE(WaitForState("StateMain")) << c.state;
  }
}

TEST_F(StateSettingTest, JoiningTheEventGivesEnergyOnce) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  UI_Page_Settings* page = OpenSettings();
  ASSERT_NE(page, nullptr);
  const int before = world().Energy();
  ASSERT_TRUE(Tap(std::string(kRows) + "EnergyBanner/BtnEnergy"));
  ASSERT_NE(Shown<UI::UI_Popup_Common_A>(), nullptr);
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnYes"));
  ASSERT_TRUE(WaitForQuietWire("the join"));
  EXPECT_GT(world().Energy(), before);
  EXPECT_TRUE(page->objEnergyDisable->activeSelf());
  EXPECT_FALSE(page->btnEnergy->interactable);
  EXPECT_TRUE(PopupSays("contest_energy_complete"));
}

// ---- the version row ----------------------------------------------------------------------------

TEST_F(StateSettingTest, VersionRowNamesTheTargetOffLive) {
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  UI_Page_Settings* page = OpenSettings();
  ASSERT_NE(page, nullptr);
  const auto kept = PelkoNetwork::Transaction::TARGE;
  struct Case {
    eServerTarget target;
    std::string shown;
  };
  const std::string version(kAppVersion);
  // The target changes while the page is open, so Refresh has to run before the row is read. Live
  // gives the bare version; QA puts its name and a space in front.
  for (const Case& c : {Case{eServerTarget::Live, version}, Case{eServerTarget::QA, "QA " + version},
                        Case{eServerTarget::PCQA, "PCQA " + version}}) {
    PelkoNetwork::Transaction::TARGE = c.target;
    page->Refresh();
    // The row is looked up again on each pass, as a rebuild may have replaced it.
    EXPECT_EQ(Row(eSettingMenus::VersionInfo)->textDesc->text, c.shown);
  }
  // Reached even when a check in the loop fails, since those are EXPECT; the target is shared with
  // the tests that run after this one.
  PelkoNetwork::Transaction::TARGE = kept;
}

// ---- taps ---------------------------------------------------------------------------------------

TEST_F(StateSettingTest, OneTapIsOneActionAfterRebuilds) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  UI_Page_Settings* page = OpenSettings();
  ASSERT_NE(page, nullptr);
  // Were each rebuild to add a handler and leave the old ones, a single tap after three of them
  // would send several requests. The count of one below rules that out.
  for (int i = 0; i < 3; ++i) page->Refresh();
  ForgetRequests();
  ASSERT_TRUE(TapRow(eSettingMenus::Terms));
  ASSERT_TRUE(WaitForState("StateSettingWebView"));
  EXPECT_EQ(RequestsTo("/api/viewterms").size(), 1u);
}

// The held answer keeps the first request out while FAQ and then Notices are tapped. Both taps are
// still taken by their buttons, so it is the action behind them that must do nothing.
TEST_F(StateSettingTest, SecondTapWhileARequestIsOutSendsNothing) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenSettings(), nullptr);
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault("/api/cs/faqList", hold);
  ForgetRequests();
  ASSERT_TRUE(TapRow(eSettingMenus::FAQ));
  ASSERT_TRUE(WaitForRequest("/api/cs/faqList"));
  ASSERT_TRUE(TapRow(eSettingMenus::FAQ));
  ASSERT_TRUE(TapRow(eSettingMenus::Notices));
  // The pause comes before the release, so that a request wrongly sent by the extra taps would
  // have time to appear.
  AdvanceSeconds(0.5);
  server().ReleaseHeld("/api/cs/faqList");
  ASSERT_TRUE(WaitForState("StateSettingFAQ"));
  ASSERT_TRUE(WaitForQuietWire("the list"));
  EXPECT_EQ(RequestsTo("/api/cs/faqList").size(), 1u);
  EXPECT_TRUE(RequestsTo("/api/cs/inquiryList").empty());
}

TEST_F(StateSettingTest, RefusedListOpensNothingAndTheRowWorksAgain) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenSettings(), nullptr);
  backend::Fault refusal = testhost::Replying(Refusal(5));
  // Limited to one use, so the second tap meets the working endpoint. It shows that a refused
  // request also frees the rows for the next one.
  refusal.times = 1;
  server().SetFault("/api/cs/inquiryList", refusal);
  ASSERT_TRUE(TapRow(eSettingMenus::Notices));
  ASSERT_TRUE(WaitForQuietWire("the refused list"));
  AdvanceSeconds(0.5);
  EXPECT_EQ(CurrentStateName(), "StateSetting");
  ASSERT_TRUE(TapRow(eSettingMenus::Notices));
  EXPECT_TRUE(WaitForState("StateSettingNotice"));
}

// There are two kinds of gate: LoginInfo and WriterInfo ask in a popup and send nothing, while
// Logout and PersonalVerify go straight to the sign-in screen.
TEST_F(StateSettingTest, SignedOutRowsAskForASignIn) {
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  for (eSettingMenus menu : {eSettingMenus::LoginInfo, eSettingMenus::WriterInfo}) {
    ASSERT_NE(OpenSettings(), nullptr);
    ForgetRequests();
    ASSERT_TRUE(TapRow(menu)) << NameOf(menu);
    AdvanceSeconds(0.2);
    EXPECT_TRUE(PopupSays("Alert_No_Login")) << NameOf(menu);
    EXPECT_TRUE(PathsInOrder().empty()) << NameOf(menu);
    // The popup is closed before the next pass, or PopupSays could match the one left from this
    // row.
    ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnConfirm"));
    Current<StateSetting>()->OnClickBack();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  for (eSettingMenus menu : {eSettingMenus::Logout, eSettingMenus::PersonalVerify}) {
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(TapRow(menu)) << NameOf(menu);
    EXPECT_TRUE(WaitForState("StateLogin")) << NameOf(menu);
    // The sign-in lies on top of the settings, so a single step back would end there; popping all
    // states reaches StateMain.
    gm().PopAllStateAsync(std::make_shared<LoadStateParam>(5));
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// ---- writer info --------------------------------------------------------------------------------

TEST_F(StateSettingTest, WriterInfoLoadsTheRecordForAWriterAndOffersRegistrationToAReader) {
  // SampleUser is no writer, so the row offers registration in place of the screen, and declining
  // leaves the user where they were.
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenSettings(), nullptr);
  ForgetRequests();
  ASSERT_TRUE(TapRow(eSettingMenus::WriterInfo));
  AdvanceSeconds(0.2);
  EXPECT_TRUE(PopupSays("Popup_Title_Regist_Writer_Setting"));
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnNo"));
  AdvanceSeconds(0.5);
  EXPECT_EQ(CurrentStateName(), "StateSetting") << "later closes without effect";
  EXPECT_TRUE(PathsInOrder().empty());
}

TEST_F(StateSettingTest, WriterInfoOpensWithTheBackendsRecord) {
  Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenSettings(), nullptr);
  ASSERT_TRUE(TapRow(eSettingMenus::WriterInfo));
  ASSERT_TRUE(WaitForState("StateSettingWriterInfo"));
  // The record has to be there already: the screen's OnLoad draws from it and sends no request of
  // its own.
  ASSERT_NE(world().WriterUserInfo(), nullptr);
  EXPECT_FALSE(world().WriterUserInfo()->email.empty());
}

// ---- log-out ------------------------------------------------------------------------------------

TEST_F(StateSettingTest, LogOutAsksThenSignsOutAndReturnsToTheRoot) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenSettings(), nullptr);
  ASSERT_TRUE(TapRow(eSettingMenus::Logout));
  EXPECT_TRUE(PopupSays("Alert_Logout"));
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnNo"));
  AdvanceSeconds(0.5);
  EXPECT_TRUE(world().HasToken()) << "no keeps the session";
  // Cleared between the two tries, so the count of one further down belongs to the confirmed
  // log-out.
  ForgetRequests();
  ASSERT_TRUE(TapRow(eSettingMenus::Logout));
  ASSERT_TRUE(PopupSays("Alert_Logout")) << "a second try asks again";
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnYes"));
  ASSERT_TRUE(WaitForRequest("/api/logout"));
  ASSERT_TRUE(WaitForQuietWire("the log-out"));
  EXPECT_EQ(RequestsTo("/api/logout").size(), 1u);
  // The token is gone once the answer is in, but the way to StateMain waits for the success popup
  // to be closed.
  EXPECT_FALSE(world().HasToken());
  ASSERT_TRUE(PopupSays("Alert_Logout_Success"));
  EXPECT_EQ(CurrentStateName(), "StateSetting") << "the root comes once the popup is closed";
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnConfirm"));
  EXPECT_TRUE(WaitForState("StateMain"));
}

// A refusal with err 9 must leave the token in place. The failure text is filled with that number
// and the msg from Refusal, and closing it stays on the settings, unlike the success popup.
TEST_F(StateSettingTest, RefusedLogOutKeepsTheUserSignedInHere) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  ASSERT_NE(OpenSettings(), nullptr);
  server().SetFault("/api/logout", testhost::Replying(Refusal(9)));
  ASSERT_TRUE(TapRow(eSettingMenus::Logout));
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnYes"));
  ASSERT_TRUE(WaitForRequest("/api/logout"));
  ASSERT_TRUE(WaitForQuietWire("the refused log-out"));
  ASSERT_NE(Shown<UI::UI_Popup_Common_A>(), nullptr);
  EXPECT_EQ(Shown<UI::UI_Popup_Common_A>()->txtContents->text, TxtMgr::Get("Alert_Logout_Fail", 9, "거절"));
  EXPECT_TRUE(world().HasToken());
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnConfirm"));
  AdvanceSeconds(0.5);
  EXPECT_EQ(CurrentStateName(), "StateSetting");
}

}  // namespace
