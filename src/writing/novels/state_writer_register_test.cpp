// Writer registration over real HTTP: when the register button takes a tap, which e-mails the check refuses before
// anything is sent, what a registration sends and leaves for its opener, the verification reward once per account,
// a taken e-mail refused with the form kept, and that nothing the user gave reaches the log, the trace, the reports,
// the analytics journal or the data folder.
#include "writing/novels/state_writer_register.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/host/user_report.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "app/popups/ui_popup_default.h"
#include "app/states/state_messages.h"
#include "app/views/ui_toast_message.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/http_connector.h"
#include "net/messages/account_messages.h"
#include "net/messages/mypage_messages.h"
#include "net/service_requests.h"
#include "platform/device/analytics.h"
#include "platform/device/user_report_service.h"
#include "platform/runtime/runtime.h"
#include "services/agents/firebase_agent.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "writing/novels/ui_page_writer_register.h"
#include "writing/novels/ui_page_writer_register_jp.h"
#include "writing/novels/write_register_state_param.h"
#include "writing/novels/writer_register_message.h"

namespace {

using GameState::StateWriterRegister;
using UI::UI_Page_Writer_Register;

constexpr const char* kPage = "UICanvas/PagePanel/UI_Page_Writer_Register";
const std::string kEmail = std::string(kPage) + "/Scroll/Content/InputEmail";
const std::string kAgree = std::string(kPage) + "/Scroll/Content/ToggleAgree";
const std::string kTerm = std::string(kPage) + "/Scroll/Content/Term/BtnTerm";
const std::string kRegister = std::string(kPage) + "/RegisterBar/BtnRegisterOn";
const std::string kBack = std::string(kPage) + "/TitleBar/BtnBack";
constexpr const char* kInsert = "/api/writerinsert";
constexpr const char* kReward = "/api/rewardcoin";

// The screen that opens the registration: it hears the messages sent down the chain and keeps what it resumed with.
struct OpenerLog {
  // Entries are "writer" for a WriterRegisterMessage and "refresh N" for a RefreshMessage, N being
  // the number of its target, in the order they were heard.
  std::vector<std::string> heard;
  std::shared_ptr<AbstractGameStateParam> resumedWith;
};
// The state registry creates StateOpener, so the fixture cannot hand it a log and leaves one here
// instead. Null means that no test is listening, and the opener then records nothing.
OpenerLog* openerLog = nullptr;

class StateOpener : public GameState::AbstractGameState {
 public:
  GameState::EGameState GameState() const override { return GameState::EGameState::Mission; }
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
  void Resume() override {}
  platform::Routine OnResume() override {
    // By the time of OnResume, StateParam is what the registration popped with, so the tests can
    // tell a success from a plain close.
    if (openerLog) openerLog->resumedWith = StateParam;
    co_return;
  }
  void OnReceiveMessage(const AbstractStateMessage& message) override {
    if (!openerLog) return;
    if (auto* refresh = dynamic_cast<const RefreshMessage*>(&message))
      openerLog->heard.push_back("refresh " + std::to_string(static_cast<int>(refresh->target)));
    else if (dynamic_cast<const WriterRegisterMessage*>(&message))
      openerLog->heard.push_back("writer");
  }
};

class WriterRegisterTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    openerLog = &log_;
    Boot(Who::SampleUser, HostConfig());
    // Collection is switched on so that the analytics journal has events which the privacy test
    // can search.
    FirebaseAgent::SetAnalyticsCollectionEnabled();
    gm().LoadToastMessage();
  }
  void TearDown() override {
    // Cleared before the fixture goes, because log_ is its member and the global would otherwise
    // point at a destroyed object.
    openerLog = nullptr;
    server().Stop();
  }
  // Virtual so that a derived fixture can add options. SetUp calls it on the complete object, so
  // the override is the one that runs.
  virtual Configure HostConfig() {
    return Both(WithPreference("Tutorial", 1), [](testhost::TestHost::Options& o) {
      o.registerStates = [](StateRegistry& states) { states.Register<StateOpener>("StateOpener"); };
    });
  }

  // The opener over the main screen, then the registration over it as the openers push it.
  UI_Page_Writer_Register* OpenPage() {
    // Opened without a parameter of its own, so that it resumes with the one the registration pops with.
    if (CurrentStateName() != "StateOpener") {
      // A second visit within one test finds the opener still on top and skips this, so openers do
      // not pile up.
      gm().PushStateAsync("StateOpener", nullptr, nullptr);
      if (!WaitForState("StateOpener") || !Settle()) return nullptr;
    }
    world().GoToWriterRegister();
    if (!WaitForState("StateWriterRegister") || !Settle()) return nullptr;
    host().RunFor(0.5);
    // Messages and requests from the way here are dropped. What a test reads afterwards belongs to
    // this visit alone, which is why the reward test finds one request per visit.
    log_.heard.clear();
    ForgetRequests();
    return Current<StateWriterRegister>()->uiWriterRegister();
  }
  void LeavePage() {
    ASSERT_TRUE(Tap(kBack));
    ASSERT_TRUE(WaitForState("StateOpener"));
    ASSERT_TRUE(Settle());
  }
  // The verification's answer, as the verification flow gives it once its page is done; its reward goes out.
  void Verify(UI_Page_Writer_Register* page) {
    // Stands in for the whole verification page by giving its result straight to the form. It also
    // leaves a refresh entry in the opener's log, so tests that compare the log have to reckon
    // with it or clear it.
    page->OnPassAuthComplete("Success");
    ASSERT_TRUE(WaitForQuietWire("the verification reward"));
  }
  // Takes the popup away before the test goes on, so that it no longer covers the form. A null
  // popup fails the test here.
  void ClosePopup(UI::UI_Popup_Default* popup) {
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(host().Tap(&popup->btnConfirm->gameObject()), platform::TapResult::Clicked);
    host().RunFor(0.5);
  }
  void SetEmail(UI_Page_Writer_Register* page, const std::string& text) {
    // Emptied first, so that the field ends up with just the new text whatever an earlier case
    // left in it.
    page->inputEmail->SetText("");
    ASSERT_TRUE(Type(kEmail, text));
  }
  // The button is drawn as two objects, one for each state. Both shown or both hidden counts as
  // not shown, so a half-done switch fails the test.
  static bool RegisterShown(UI_Page_Writer_Register* page) {
    return page->btnRegisterOn->gameObject().activeSelf() && !page->btnRegisterOff->activeSelf();
  }
  // Asks the backend and not the client's own balance, so the two can be compared.
  int ServerCoins() { return Call(&AccountRequests::ReqUserInfo).coin_user; }

  OpenerLog log_;
};

// Three cases leave out exactly one of the three conditions, so each condition is shown to matter
// by itself. The first gives none and the last gives all.
TEST_F(WriterRegisterTest, RegisterButtonShowsOnlyWithEmailAgreementAndVerification) {
  struct Case {
    const char* name;
    std::string email;
    bool agree;
    bool verified;
    bool shown;
  };
  const Case cases[] = {
      {"nothing given", "", false, false, false},
      {"e-mail and agreement, not verified", "moon@lumen.kr", true, false, false},
      {"verified and agreed, no e-mail", "", true, true, false},
      {"e-mail and verification, not agreed", "moon@lumen.kr", false, true, false},
      {"all three", "moon@lumen.kr", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_Writer_Register* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(RegisterShown(page)) << "a fresh page starts disabled";
    if (!c.email.empty()) SetEmail(page, c.email);
    if (c.agree) {
      ASSERT_TRUE(Tap(kAgree));
    }
    if (c.verified) Verify(page);
    // The button follows the form from frame to frame, so one frame has to pass before it is read.
    host().RunFrames(1);
    EXPECT_EQ(RegisterShown(page), c.shown);
    // Once passed, the verification cannot be started again from the form: its button is covered
    // and takes no more taps, whether or not the other fields are filled.
    EXPECT_EQ(page->objPassAuthOff->activeSelf(), c.verified);
    EXPECT_EQ(page->passAuth->interactable, !c.verified);
    if (c.shown) {
      // Emptying the e-mail disables the button in the very next frame.
      page->inputEmail->SetText("", true);
      host().RunFrames(1);
      EXPECT_FALSE(RegisterShown(page));
    }
    LeavePage();
  }
  EXPECT_TRUE(RequestsTo(kInsert).empty());
}

// The button needs no more than a non-empty address, so all these texts get as far as the tap and
// the format check must stop them there. "kr" passes as last part, while "k" and "kore" are
// refused for their length. The accepted address stands last, because a successful registration
// leaves the page.
TEST_F(WriterRegisterTest, TheEmailCheckRefusesBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    std::string email;
    bool sent;
  };
  const Case cases[] = {
      {"no at sign", "moon.lumen.kr", false},
      {"a one-letter part", "moon@lumen.k", false},
      {"a four-letter part", "moon@lumen.kore", false},
      {"a trailing line break", "moon@lumen.kr\n", false},
      {"Hangul in the mailbox", "달빛작가@lumen.kr", true},
  };
  UI_Page_Writer_Register* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // Agreement and verification are given once and must survive the refusals, or the tap on the
  // register button in a later case would fail.
  ASSERT_TRUE(Tap(kAgree));
  Verify(page);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetEmail(page, c.email);
    ForgetRequests();
    ASSERT_TRUE(Tap(kRegister));
    ASSERT_TRUE(WaitForQuietWire("the registration"));
    EXPECT_EQ(RequestsTo(kInsert).size(), c.sent ? 1u : 0u);
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    // A popup closed in an earlier case may still be loaded, so being loaded is not enough and it
    // has to be active too.
    const bool refused = popup && popup->gameObject().activeInHierarchy();
    EXPECT_EQ(refused, !c.sent);
    if (refused) {
      EXPECT_EQ(popup->TxtContents()->text, TxtMgr::Get("Alert_Email_Format_Error"));
      ClosePopup(popup);
    }
  }
}

TEST_F(WriterRegisterTest, ARegistrationSendsEmptyBankFieldsAndReturnsToItsOpenerAsAWriter) {
  // The backend's answer for this user is read before and after: error 30 now and 0 at the end
  // prove that the registration changed the account and not just the client.
  EXPECT_EQ(Call(&ServiceRequests::ReqWriterInfo).result.err, 30) << "not a writer yet";
  UI_Page_Writer_Register* page = OpenPage();
  ASSERT_NE(page, nullptr);
  SetEmail(page, "moon@lumen.kr");
  ASSERT_TRUE(Tap(kAgree));
  Verify(page);
  // Verify has already put a refresh into the log, and the comparison below is about the
  // registration alone.
  log_.heard.clear();
  ASSERT_TRUE(Tap(kRegister));
  ASSERT_TRUE(Tap(kRegister)) << "the second tap lands while the first is out";
  // The toast is looked for before the return to the opener is awaited, since it shows for a short
  // time. Its text may be in either of two labels, so both are searched together.
  EXPECT_TRUE(RunUntil(
      [&] {
        platform::GameObject* toast = host().Find("UICanvas/TopPanel/UI_Toast_Message");
        auto* shown = toast ? toast->GetComponent<UI::UI_Toast_Message>() : nullptr;
        return shown && toast->activeSelf() &&
               (shown->textSingleMessage->text + shown->textMessage->text)
                       .find(TxtMgr::Get("Alert_Writer_Regist_Completed")) != std::string::npos;
      },
      "the toast"));
  ASSERT_TRUE(WaitForState("StateOpener"));
  ASSERT_TRUE(Settle());

  const std::vector<backend::RecordedRequest> sent = RequestsTo(kInsert);
  ASSERT_EQ(sent.size(), 1u) << "two taps, one request";
  EXPECT_EQ(sent[0].Field("email"), "moon@lumen.kr");
  // The form has no bank part, yet the request carries the fields: key 0 and empty texts.
  EXPECT_EQ(sent[0].Field("bank_key"), "0");
  EXPECT_EQ(sent[0].Field("account_no"), "");
  EXPECT_EQ(sent[0].Field("user_nm"), "");
  EXPECT_EQ(sent[0].Field("personal_info"), "1");
  // The order matters. The two refreshes are those OnSucceedRegister sends, WriterRegist and then
  // Workroom, and the writer message has gone out before them.
  EXPECT_EQ(log_.heard, (std::vector<std::string>{"writer", "refresh 19", "refresh 14"}));
  // A plain close pops with the same cmd 5 but with a LoadStateParam, so the cast to the richer
  // type is what tells a registration apart.
  auto back = std::dynamic_pointer_cast<WriteRegisterStateParam>(log_.resumedWith);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->isRegistered);
  EXPECT_EQ(back->cmd, 5);
  EXPECT_EQ(world().User()->writerType, eWriterType::Normal);
  EXPECT_EQ(Call(&ServiceRequests::ReqWriterInfo).result.err, 0) << "the backend reads the writer back";
}

// Both visits verify and both send the request; it is the backend that refuses the second. With a
// balance of b at the start, client and server both stand at b + 50 after the first visit and
// still at b + 50 after the second.
TEST_F(WriterRegisterTest, TheVerificationRewardIsPaidOncePerAccount) {
  const int before = ServerCoins();
  std::vector<int> balances;
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    UI_Page_Writer_Register* page = OpenPage();
    ASSERT_NE(page, nullptr);
    Verify(page);
    const std::vector<backend::RecordedRequest> rewards = RequestsTo(kReward);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Field("coin_key"), "7");
    EXPECT_EQ(log_.heard, std::vector<std::string>{"refresh 19"}) << "after the reply, refused or not";
    EXPECT_TRUE(page->passAuthPassed) << "a refused reward keeps the verification";
    // The client's balance is noted while the page is still open, to be compared with the server's
    // after both visits.
    balances.push_back(world().Coin());
    LeavePage();
  }
  EXPECT_EQ(balances[0], before + 50);
  EXPECT_EQ(balances[1], before + 50) << "a refused reward leaves the balance";
  EXPECT_EQ(ServerCoins(), before + 50);
}

// The address belongs to an account the backend already knows, so the format check passes and the
// refusal comes from the server, as error 23. The form must keep text, agreement and verification,
// since the user goes on by changing the address alone.
TEST_F(WriterRegisterTest, ATakenEmailShowsTheCommonErrorAndKeepsTheForm) {
  UI_Page_Writer_Register* page = OpenPage();
  ASSERT_NE(page, nullptr);
  SetEmail(page, "Byeolbit@lumen.kr");
  ASSERT_TRUE(Tap(kAgree));
  Verify(page);
  ASSERT_TRUE(Tap(kRegister));
  ASSERT_TRUE(WaitForQuietWire("the refused registration"));
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_EQ(popup->TxtContents()->text, TxtMgr::Get("Popup_Desc_Server_Err", 23));
  EXPECT_EQ(CurrentStateName(), "StateWriterRegister");
  EXPECT_EQ(page->inputEmail->Text(), "Byeolbit@lumen.kr");
  EXPECT_TRUE(page->IsAgreed());
  EXPECT_TRUE(page->passAuthPassed);
  EXPECT_EQ(world().User()->writerType, eWriterType::NoWriter);
  ClosePopup(popup);

  // The user changes the address and registers.
  SetEmail(page, "moon@lumen.kr");
  ASSERT_TRUE(Tap(kRegister));
  ASSERT_TRUE(WaitForState("StateOpener"));
  // The refused request and the accepted one, both from this single visit.
  EXPECT_EQ(RequestsTo(kInsert).size(), 2u);
  EXPECT_EQ(world().User()->writerType, eWriterType::Normal);
}

// Two taps on the terms come in a row and must lead to one request and one page.
TEST_F(WriterRegisterTest, TheTermsOpenThePersonalInformationPage) {
  UI_Page_Writer_Register* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(host().Tap(kTerm), platform::TapResult::Clicked);
  ASSERT_TRUE(Tap(kTerm));
  ASSERT_TRUE(WaitForState("StateSettingWebView"));
  const std::vector<backend::RecordedRequest> asked = RequestsTo("/api/viewterms");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Field("terms_type"), "2");
  // Pause hides the form while the terms page covers it, and coming back must show it again.
  EXPECT_FALSE(page->gameObject().activeInHierarchy()) << "hidden under the terms page";
  gm().PopStateAsync(std::make_shared<LoadStateParam>(5));
  ASSERT_TRUE(WaitForState("StateWriterRegister"));
  // OnResume waits a frame before it shows the page, so the host runs on a little before the
  // check.
  host().RunFor(0.2);
  EXPECT_TRUE(page->gameObject().activeInHierarchy());
}

// ---- privacy ------------------------------------------------------------------------------------

// A client with its preferences and journals in a data folder of the test's own, as the driver keeps them.
class WriterRegisterPrivacyTest : public WriterRegisterTest {
 protected:
  void TearDown() override {
    WriterRegisterTest::TearDown();
    // The error code overload is used so that a failing removal does not throw out of TearDown.
    // The base has stopped the server by then.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  Configure HostConfig() override {
    // The process id keeps test processes that run at the same time out of each other's folders. A
    // folder left under the same name is removed first, as its old files would be searched too.
    folder_ = std::filesystem::temp_directory_path() / ("lumendeck-register-privacy-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // Both keeps the base's options, without which StateOpener would not be registered. The
    // preferences file lies inside the data folder, so the folder scan reads it too.
    return Both(WriterRegisterTest::HostConfig(), [this](testhost::TestHost::Options& o) {
      o.dataFolder = folder_;
      o.prefsFile = folder_ / "prefs.sqlite";
    });
  }
  // Every place the value turned up.
  std::vector<std::string> WhereFound(const std::string& value) {
    // Searches for the exact bytes of the value and names each place where they occur, so a failed
    // expectation says where to look. An empty list means that the value was found nowhere.
    std::vector<std::string> found;
    for (const Debug::Line& line : host().log().Lines())
      if (line.text.find(value) != std::string::npos) found.push_back("log: " + line.text);
    for (const std::string& line : trace_)
      if (line.find(value) != std::string::npos) found.push_back("trace: " + line);
    for (const UserReportData& report : gm().userReports())
      if ((report.summary + report.description).find(value) != std::string::npos)
        found.push_back("report: " + report.summary);
    // A report service of another type is passed over here, whereas the reference cast for the
    // analytics below throws, so the analytics must be the local kind.
    if (auto* reports = dynamic_cast<platform::LocalUserReportService*>(gm().userReportQueue().service()))
      for (const auto& sent : reports->sent)
        for (const auto& [name, text] : sent.report.fields)
          if (text.find(value) != std::string::npos) found.push_back("sent report: " + name);
    auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
    for (const auto& event : analytics.events)
      for (const auto& parameter : event.parameters)
        if (const auto* text = std::get_if<std::string>(&parameter.value);
            text && text->find(value) != std::string::npos)
          found.push_back("analytics: " + event.name);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
      if (!entry.is_regular_file()) continue;
      // Read as binary, because the folder holds a database as well as text.
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (bytes.find(value) != std::string::npos) found.push_back("file: " + entry.path().filename().string());
    }
    return found;
  }
  // Has to be called before the form is used, since it records requests and text faults only from
  // then on.
  void Trace() {
    HttpConnector::Instance().OnFinished().Subscribe(traceLifetime_, [this](const HttpConnector::Finished& f) {
      trace_.push_back("request " + f.path + " " + std::to_string(f.status) + " err=" + f.err + " " + f.failure);
    });
    TxtMgr::OnFault().Subscribe(traceLifetime_, [this](const TxtMgr::TextFault& f) { trace_.push_back(f.Line()); });
  }

  std::filesystem::path folder_;
  std::vector<std::string> trace_;
  // Declared after trace_ and therefore destroyed before it, so the subscriptions tied to it do
  // not outlast the list they write to.
  platform::Lifetime traceLifetime_;
};

TEST_F(WriterRegisterPrivacyTest, NothingTheUserGaveIsLoggedTracedReportedOrStored) {
  Trace();
  const std::string email = "moon.private@lumen.kr";
  const std::string name = "한비밀";
  const std::string birth = "1995-04-12";
  // The backend refuses the first registration with a message that repeats the address, as a server may.
  backend::Fault refusal;
  // One refusal only: the first request gets status 400 with error 41, and the retry reaches the
  // real backend.
  refusal.status = 400;
  // The address is placed inside the server's message, so a log or report that copied that message
  // would be caught.
  refusal.body = R"({"result":{"err":41,"msg":")" + email + R"( 주소를 확인할 수 없습니다."}})";
  refusal.times = 1;
  server().SetFault(kInsert, refusal);

  UI_Page_Writer_Register* page = OpenPage();
  ASSERT_NE(page, nullptr);
  SetEmail(page, email);
  ASSERT_TRUE(Tap(kAgree));
  Verify(page);
  ASSERT_TRUE(Tap(kRegister));
  ASSERT_TRUE(RunUntil(
      [&] {
        auto* retry = gm().GetUILoaded<UI::UI_Popup_Common_Embedded>();
        return retry && retry->gameObject().activeInHierarchy();
      },
      "the retry popup"));
  host().RunFor(0.5);
  // Yes in the popup sends the same registration again, so two requests are counted and the second
  // still carries the address.
  ASSERT_EQ(host().Tap(&gm().GetUILoaded<UI::UI_Popup_Common_Embedded>()->btnYes->gameObject()),
            platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateOpener"));
  ASSERT_EQ(RequestsTo(kInsert).size(), 2u);
  EXPECT_EQ(RequestsTo(kInsert).back().Field("email"), email);
  EXPECT_TRUE(host().log().ContainsError("[writerinsert], Error Code:41")) << "the failure itself is logged";

  // The real-name form: name, birth date, gender.
  auto* jp = MountTemplate<UI::UI_Page_Writer_Register_JP>("UI_Page_Writer_Register_JP");
  ASSERT_NE(jp, nullptr);
  jp->InitAfterCreation(&gm());
  ASSERT_TRUE(Type("UICanvas/UI_Page_Writer_Register_JP/InputName", name));
  jp->OnSelectDate(birth);
  jp->toggleGenders[1]->SetIsOn(true);
  jp->toggleAgree->SetIsOn(true);
  jp->OnClickConfirm();
  ASSERT_TRUE(WaitForQuietWire("the real-name registration"));
  ASSERT_EQ(RequestsTo("/api/jpwriterinsert").size(), 1u);
  // Proves that the name really left the form. Without it, a form that sent nothing would pass the
  // search below.
  EXPECT_EQ(RequestsTo("/api/jpwriterinsert")[0].Field("user_nm"), name);
  // Both saves come before the search, so that the files on disk hold what the client would keep.
  world().SaveUserInfoPrefs();
  platform::Runtime::Instance().prefs().Save();

  // The control for the search: the nickname is stored and must be found. If it were not, finding
  // none of the three values would prove nothing.
  EXPECT_FALSE(WhereFound(world().User()->nickName).empty()) << "the scan reads the stored session";
  for (const std::string& value : {email, name, birth}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(WhereFound(value), std::vector<std::string>{});
  }
}

}  // namespace
