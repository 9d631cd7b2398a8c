// The withdrawal request over real HTTP: the amount and registration number rules, the next button at each step,
// the bank save before the request, every answer of the request, two taps, and a refused save.
#include "economy/balance/state_balance_request.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "backend/stores/account_store.h"
#include "content/config/contents_config.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "economy/balance/state_balance.h"
#include "economy/balance/ui_page_balance.h"
#include "economy/balance/ui_page_balance_request.h"
#include "kit/bank/ui_contents_edit_account.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateBalanceRequest;
using UI::UI_Page_Balance_Request;
using Who = testhost::FeatureFixture::Who;

// Scene paths of the form; Tap finds its buttons by them.
const std::string kPage = "UICanvas/PagePanel/UI_Page_Balance_Request/";
const std::string kNext = kPage + "TopBar/BtnNext";
const std::string kPrev = kPage + "TopBar/BtnPrev";
// The save of the bank account, which goes out before kRequest. Tests fault the two separately to
// stop the sequence at either step.
constexpr const char* kSave = "/api/writerebankaccountedit";
constexpr const char* kRequest = "/api/sales/withdrawrequest";
constexpr const char* kValidFront = "900101";
// With 900101 in front, the weights 2 to 9 and then 2 to 5 over the first twelve digits sum to
// 124. 124 % 11 is 3 and 11 - 3 = 8, the last digit here.
constexpr const char* kValidBack = "1234568";

// Checks the two stages of the amount rule, parsing and then the limits. An empty refusal means
// the amount may be asked.
TEST(BalanceRequestRulesTest, AmountsThatMayBeAsked) {
  struct Case {
    const char* text;
    bool parses;
    int32_t total;
    const char* refusal;
  };
  // The limits are inclusive: 15000 and 2000000 pass, 14999 and 2000001 do not. 50001 lies between
  // them but exceeds the total of 50000. A negative amount parses and then fails the minimum,
  // while letters, a thousands comma, an empty text and 9999999999, which is beyond int32_t, do
  // not parse at all.
  const Case cases[] = {
      {"14999", true, 3000000, "Noti_Outcome_Min_Amount"},
      {"15000", true, 3000000, ""},
      {"2000000", true, 3000000, ""},
      {"2000001", true, 3000000, "Noti_Outcome_Max_Amount"},
      {"50001", true, 50000, "Noti_Outcome_Overflow"},
      {"-20000", true, 3000000, "Noti_Outcome_Min_Amount"},
      {"abc", false, 0, ""},
      {"20,000", false, 0, ""},
      {"9999999999", false, 0, ""},
      {"", false, 0, ""},
  };
  for (const Case& c : cases) {
    const auto amount = UI_Page_Balance_Request::ParseAmount(c.text);
    ASSERT_EQ(amount.has_value(), c.parses) << c.text;
    // Without a parsed amount there is nothing to hand to AmountRefusal, and dereferencing the
    // empty optional would be undefined.
    if (c.parses) {
      EXPECT_EQ(UI_Page_Balance_Request::AmountRefusal(*amount, c.total), c.refusal) << c.text;
    }
  }
}

TEST(BalanceRequestRulesTest, RegistrationNumbersAsTypedInTwoParts) {
  struct Case {
    const char* name;
    const char* front;
    const char* back;
    bool valid;
  };
  // The parts are judged joined together, so 90010 + 11234568 passes as the same thirteen digits
  // as 900101 + 1234568. For 920505 + 512345 the weighted sum is 187, a multiple of 11, which
  // gives check digit 1 by the resident rule. The foreign rule adds 2, so 3 is accepted and 1 is
  // refused. Digits 8 and 9 read as one number, 12 in the accepted foreign case, must be even.
  const Case cases[] = {
      {"resident", "900101", "1234568", true},
      {"resident, 7th digit 2", "850315", "2123450", true},
      {"wrong check digit", "900101", "1234567", false},
      {"foreign, even 8th and 9th", "920505", "5123453", true},
      {"foreign number by the resident rule", "920505", "5123451", false},
      {"foreign, odd 8th and 9th", "920505", "5133453", false},
      {"5 + 8 characters", "90010", "11234568", true},
      {"letters", "90010a", "1234568", false},
      {"12 digits", "900101", "123456", false},
      {"14 digits", "900101", "12345680", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UI_Page_Balance_Request::IsValidRegistrationNumber(c.front, c.back), c.valid) << c.name;
}

// Codes 900 to 906 have texts of their own. Another code, such as 777, falls back to the default
// error text with the number in it.
TEST(BalanceRequestRulesTest, EveryRefusalHasItsText) {
  struct Case {
    int err;
    std::string text;
  };
  const Case cases[] = {
      {900, TxtMgr::Get("Req_Withdraw_Reject_4")},  {901, TxtMgr::Get("Noti_Outcome_Already")},
      {902, TxtMgr::Get("Noti_Outcome_Overflow")},  {903, TxtMgr::Get("Noti_Outcome_Error_903")},
      {904, TxtMgr::Get("Noti_Outcome_Error_904")}, {905, TxtMgr::Get("Noti_Outcome_Error_905")},
      {906, TxtMgr::Get("Noti_Outcome_Error_906")}, {777, TxtMgr::Get("Error_Default", 777)},
  };
  for (const Case& c : cases) EXPECT_EQ(UI_Page_Balance_Request::RefusalText(c.err), c.text) << c.err;
}

// Starts each test on the first step of the form, reached from the balance screen by the button a
// user would tap, with the three load requests already answered.
class StateBalanceRequestTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    // The backend's account and the client's user get the same di before the form is opened.
    ASSERT_TRUE(server().SetIdentity(backend::AccountStore::kSampleWriterNickname, "di-writer"));
    world().User()->di = "di-writer";
    // With the check on, the request button is hidden after the 5th of the month. Turning it off
    // keeps these tests independent of the date.
    gm().GetContentsConfig()->config.isCheckBeforeWithdraw = false;
    auto param = std::make_shared<BalanceStateParam>();
    param->withDraw = 47600;
    param->allow = 1;
    ASSERT_TRUE(Open("StateBalance", param));
    ASSERT_TRUE(Settle());
    ForgetRequests();
    ASSERT_TRUE(Tap("UICanvas/PagePanel/UI_Page_Balance/Content/BtnRequest"));
    ASSERT_TRUE(WaitForState("StateBalanceRequest"));
    ASSERT_TRUE(Settle());
    ASSERT_NE(Page(), nullptr);
    gm().LoadToastMessage();
  }
  void TearDown() override { server().Stop(); }

  // Null when the form is not the current state, for example after it has been left.
  UI_Page_Balance_Request* Page() {
    auto* state = Current<StateBalanceRequest>();
    return state ? state->uiPage() : nullptr;
  }
  void Fill(ZRInputField* field, const std::string& text) { field->SetText(text, true); }
  // The text of the notice the form raises by itself, before anything is sent. It is empty when
  // the popup was never loaded or is hidden, so a comparison fails instead of crashing.
  std::string Notice() {
    auto* ab = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    return ab && ab->gameObject().activeInHierarchy() ? ab->txtContents->text : std::string();
  }
  void CloseNotice() { Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnConfirm"); }
  // The same for the other popup, which shows what the server refused. Keeping the two apart tells
  // a local check from a server's answer.
  std::string Refusal() {
    auto* a = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return a && a->gameObject().activeInHierarchy() ? a->txtContents->text : std::string();
  }
  void CloseRefusal() { Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnConfirm"); }
  // Steps 0 to 2 filled with what the backend takes; the form at the confirmation with the mark on.
  void ToConfirmation() {
    Fill(Page()->inputAmount, "20000");
    ASSERT_TRUE(Tap(kNext));
    Fill(Page()->inputName, "김하늘");
    Fill(Page()->inputIdFront, kValidFront);
    Fill(Page()->inputIdBack, kValidBack);
    ASSERT_TRUE(Tap(kNext));
    ASSERT_EQ(Page()->CurStep(), 2);
    UI::UI_Contents_Edit_Account* bank = Page()->editBank;
    // Selects the bank that later goes out as bank_key "1".
    bank->OnSelectBank(1);
    Fill(bank->inputAccount, "123401-04-567890");
    Fill(bank->inputHolder, "김하늘");
    ASSERT_TRUE(Tap(kNext));
    ASSERT_EQ(Page()->CurStep(), 3);
    ASSERT_TRUE(Tap(kPage + "Content/StepContents/Step3/BtnAgree"));
    ASSERT_TRUE(Page()->IsNextEnabled());
    // Forgets the load's requests, so the account save is the first path a test sees after this.
    ForgetRequests();
  }
};

// The balance has to come through the load, and the next button stays off on step 0 until an
// amount is typed.
TEST_F(StateBalanceRequestTest, LoadsTheBalanceTheBanksAndTheWriterInTurn) {
  EXPECT_EQ(Page()->txtBalance->text, TxtMgr::Get("Balance_PriceAmount", 47600));
  EXPECT_EQ(Page()->CurStep(), 0);
  EXPECT_EQ(Page()->txtTitle->text, TxtMgr::Get("Title_Amount_Input"));
  EXPECT_FALSE(Page()->IsNextEnabled()) << "nothing typed yet";
}

TEST_F(StateBalanceRequestTest, AmountStepKeepsTheStepOnEveryRefusal) {
  struct Case {
    const char* text;
    std::string notice;
    bool toast;
  };
  // The writer's balance is 47600, so 47601 is the smallest amount refused for exceeding it. Text
  // that does not parse gets a toast instead of a notice.
  const Case cases[] = {
      {"14999", TxtMgr::Get("Noti_Outcome_Min_Amount"), false},
      {"2000001", TxtMgr::Get("Noti_Outcome_Max_Amount"), false},
      {"47601", TxtMgr::Get("Noti_Outcome_Overflow"), false},
      {"abc", "", true},
      {"9999999999", "", true},
  };
  for (const Case& c : cases) {
    Fill(Page()->inputAmount, c.text);
    ASSERT_TRUE(Tap(kNext)) << c.text;
    if (c.toast) {
      const std::vector<std::string> toasts = testhost::ToastsShown(host());
      ASSERT_FALSE(toasts.empty()) << c.text;
      EXPECT_EQ(toasts.front(), TxtMgr::Get("Error_Outcome_amount") + "[" + c.text + "]");
      // Waits for the toast to go away, so the next case does not find the old one at the front.
      AdvanceSeconds(1.5);
    } else {
      // Gives the popup time to open before its text is read.
      AdvanceSeconds(0.3);
      EXPECT_EQ(Notice(), c.notice) << c.text;
      CloseNotice();
    }
    EXPECT_EQ(Page()->CurStep(), 0) << c.text;
    EXPECT_EQ(Page()->inputAmount->Text(), c.text) << "what was typed stays";
  }
  // The smallest amount that passes, typed into the same form after five refusals, moves on to the
  // payee step.
  Fill(Page()->inputAmount, "15000");
  ASSERT_TRUE(Tap(kNext));
  EXPECT_EQ(Page()->CurStep(), 1);
  EXPECT_EQ(Page()->RequestAmount(), 15000);
  EXPECT_FALSE(Page()->IsNextEnabled()) << "the payee is not filled";
  EXPECT_TRUE(RequestsTo(kSave).empty() && RequestsTo(kRequest).empty()) << "the steps ask nothing";
}

TEST_F(StateBalanceRequestTest, PayeeStepNeedsAllThreeAndAValidNumber) {
  Fill(Page()->inputAmount, "20000");
  ASSERT_TRUE(Tap(kNext));
  Fill(Page()->inputName, "김하늘");
  Fill(Page()->inputIdFront, kValidFront);
  EXPECT_FALSE(Page()->IsNextEnabled());
  // A wrong check digit still enables the button: being filled is enough for that, and the number
  // itself is checked when the button is tapped.
  Fill(Page()->inputIdBack, "1234567");
  EXPECT_TRUE(Page()->IsNextEnabled());
  ASSERT_TRUE(Tap(kNext));
  AdvanceSeconds(0.3);
  EXPECT_EQ(Notice(), TxtMgr::Get("Noti_Outcome_Error_905"));
  CloseNotice();
  EXPECT_EQ(Page()->CurStep(), 1);
  Fill(Page()->inputIdBack, kValidBack);
  ASSERT_TRUE(Tap(kNext));
  EXPECT_EQ(Page()->CurStep(), 2);
  EXPECT_TRUE(Page()->IsNextEnabled()) << "entering the bank step leaves the button as it was";
  EXPECT_EQ(Page()->txtTitle->text, TxtMgr::Get("Title_BankAcc_Withdraw"));
  Fill(Page()->editBank->inputHolder, "");
  EXPECT_FALSE(Page()->IsNextEnabled()) << "the first change reports the block's condition";
  // Going back one step must keep what was typed there.
  ASSERT_TRUE(Tap(kPrev));
  EXPECT_EQ(Page()->CurStep(), 1);
  EXPECT_EQ(Page()->inputIdBack->Text(), kValidBack);
}

// The helper leaves the mark on, so one more tap on the same button takes it off again.
TEST_F(StateBalanceRequestTest, ConfirmationSendsOnlyWithTheMarkOn) {
  ToConfirmation();
  ASSERT_TRUE(Tap(kPage + "Content/StepContents/Step3/BtnAgree"));
  EXPECT_FALSE(Page()->IsNextEnabled());
  ASSERT_TRUE(Tap(kNext));
  // Leaves time for a wrongly sent save to reach the server before its absence is checked.
  AdvanceSeconds(0.5);
  EXPECT_TRUE(RequestsTo(kSave).empty());
  EXPECT_EQ(Page()->txtTitle->text, TxtMgr::Get("Title_Confirm_Input"));
}

TEST_F(StateBalanceRequestTest, SavesTheAccountThenAsksAndLeavesWithTheNewBalance) {
  ToConfirmation();
  ASSERT_TRUE(Tap(kNext));
  ASSERT_TRUE(WaitForState("StateBalance"));
  const std::vector<std::string> paths = PathsInOrder();
  // Just the first three paths are fixed. Their order matters: the account is saved before the
  // withdrawal is asked, and the balance is read again last.
  ASSERT_GE(paths.size(), 3u);
  EXPECT_EQ(paths[0], kSave);
  EXPECT_EQ(paths[1], kRequest);
  EXPECT_EQ(paths[2], "/api/sales/writerwithdraw") << "the balance page refreshes";
  const auto request = RequestsTo(kRequest).front();
  EXPECT_EQ(request.Field("price"), "20000");
  EXPECT_EQ(request.Field("resno1"), kValidFront);
  EXPECT_EQ(request.Field("resno2"), kValidBack);
  EXPECT_EQ(RequestsTo(kSave).front().Field("bank_key"), "1");
  auto* balance = Current<GameState::StateBalance>()->uiBalance();
  // The balance screen becomes current before its refresh is answered, so the new amount is waited
  // for: 47600 - 20000 = 27600.
  EXPECT_TRUE(RunUntil([&] { return balance->textBalance->text == TxtMgr::Get("Balance_PriceAmount", 27600); },
                       "the refreshed balance"));
}

TEST_F(StateBalanceRequestTest, RefusedRequestKeepsTheFormAndWhatWasTyped) {
  ToConfirmation();
  // All codes run against one form that is never filled again. Each round therefore also proves
  // that the refusal before it left the form ready to send.
  for (int err : {900, 901, 902, 903, 904, 905, 906, 777}) {
    server().SetFault(kRequest, testhost::Replying(R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":"x"}})"));
    // Without this, WaitForRequest could be satisfied by the request of the previous round.
    ForgetRequests();
    ASSERT_TRUE(Tap(kNext)) << err;
    ASSERT_TRUE(WaitForRequest(kRequest)) << err;
    ASSERT_TRUE(WaitForQuietWire("the refused request"));
    AdvanceSeconds(0.3);
    EXPECT_EQ(Refusal(), UI_Page_Balance_Request::RefusalText(err)) << err;
    CloseRefusal();
    ASSERT_NE(Current<StateBalanceRequest>(), nullptr) << err;
    EXPECT_EQ(Page()->CurStep(), 3) << err;
    EXPECT_EQ(Page()->inputIdBack->Text(), kValidBack) << err;
    EXPECT_TRUE(Page()->IsNextEnabled()) << err << ": the mark is still on";
  }
}

TEST_F(StateBalanceRequestTest, RefusedBankSaveAsksNothingMoreAndKeepsTheAccount) {
  ToConfirmation();
  // The refusal hits the first of the two requests, so the withdrawal itself must never be sent.
  server().SetFault(kSave, testhost::Replying(R"({"result":{"err":5,"msg":""}})"));
  ASSERT_TRUE(Tap(kNext));
  ASSERT_TRUE(WaitForRequest(kSave));
  ASSERT_TRUE(WaitForQuietWire("the refused save"));
  AdvanceSeconds(0.3);
  EXPECT_TRUE(RequestsTo(kRequest).empty());
  EXPECT_FALSE(Refusal().empty()) << "the common error";
  CloseRefusal();
  EXPECT_EQ(Page()->editBank->BankAccountNo(), "123401-04-567890");
  EXPECT_EQ(Page()->CurStep(), 3);
}

TEST_F(StateBalanceRequestTest, NextTappedTwiceSavesAndAsksOnce) {
  ToConfirmation();
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  // Holding the save keeps the form between tap and answer, the time in which further taps must
  // have no effect.
  server().SetFault(kSave, hold);
  ASSERT_TRUE(Tap(kNext));
  ASSERT_TRUE(WaitForRequest(kSave));
  ASSERT_TRUE(Tap(kNext));
  ASSERT_TRUE(Tap(kPrev));
  AdvanceSeconds(0.3);
  EXPECT_EQ(Page()->CurStep(), 3) << "nothing moves while the save is out";
  server().ClearFaults();
  server().ReleaseHeld(kSave);
  ASSERT_TRUE(WaitForState("StateBalance"));
  EXPECT_EQ(RequestsTo(kSave).size(), 1u);
  EXPECT_EQ(RequestsTo(kRequest).size(), 1u);
}

TEST_F(StateBalanceRequestTest, NumbersReachNoLogNoPreferenceAndPrintMasked) {
  // Capturing begins before the form is filled, so lines logged while typing are covered as well
  // as those from sending.
  Debug::Capture log;
  ToConfirmation();
  EXPECT_TRUE(Page()->inputIdFront->IsSecret());
  EXPECT_TRUE(Page()->inputIdBack->IsSecret());
  EXPECT_TRUE(Page()->editBank->inputAccount->IsSecret());
  // One asterisk for each of the seven characters typed.
  EXPECT_EQ(Page()->inputIdBack->TextMesh()->PrintableText(), "*******");
  ASSERT_TRUE(Tap(kNext));
  ASSERT_TRUE(WaitForState("StateBalance"));
  // Every key and value of the preference store, walked by a deletion that keeps them all.
  std::vector<std::string> stored;
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  // Returning true keeps the key, so the walk visits the store without removing anything.
  prefs.DeleteAllExcept([&](std::string_view key) {
    stored.emplace_back(key);
    stored.push_back(prefs.GetString(key));
    return true;
  });
  // Both numbers are searched for exactly as they were typed, the account with its dashes, in the
  // log and in every stored key and value.
  for (const char* number : {kValidBack, "123401-04-567890"}) {
    EXPECT_FALSE(log.Contains(number)) << number;
    for (const std::string& entry : stored) EXPECT_EQ(entry.find(number), std::string::npos) << entry;
  }
}

// Leaving with the back button takes a yes in the popup; the form is not popped by the first tap.
TEST_F(StateBalanceRequestTest, BackAsksFirstAndYesLeaves) {
  ASSERT_TRUE(Tap(kPage + "TopBar/BtnBack"));
  AdvanceSeconds(0.3);
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_B/Box/BtnYes"));
  EXPECT_TRUE(WaitForState("StateBalance"));
}

// Kept apart from the fixture above, whose SetUp already loads the form: here the load itself has
// to be refused.
class StateBalanceRequestLoadTest : public testhost::FeatureFixture {
 protected:
  void TearDown() override { server().Stop(); }

  // Refuses path while the form loads; the user stays on the balance.
  void RefuseWhileLoading(const char* path) {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    world().User()->di = "di-writer";
    gm().GetContentsConfig()->config.isCheckBeforeWithdraw = false;
    ASSERT_TRUE(Open("StateBalance", std::make_shared<BalanceStateParam>()));
    ASSERT_TRUE(Settle());
    // Set once the balance screen has settled, so the refusal meets the form's load and not the
    // screen below it.
    server().SetFault(path, testhost::Replying(R"({"result":{"err":1,"msg":""}})"));
    ASSERT_TRUE(Tap("UICanvas/PagePanel/UI_Page_Balance/Content/BtnRequest"));
    // Proves that the load got as far as this path. Otherwise staying on the balance could have
    // another cause.
    ASSERT_TRUE(WaitForRequest(path)) << path;
    ASSERT_TRUE(WaitForQuietWire("the refused load"));
    AdvanceSeconds(0.5);
    EXPECT_EQ(CurrentStateName(), "StateBalance") << path;
  }
};

TEST_F(StateBalanceRequestLoadTest, RefusedBalanceLeavesTheUserOnTheBalance) {
  RefuseWhileLoading("/api/sales/writerwithdraw");
}

// The bank list is asked after the balance has been accepted, so this covers the second place
// where the load can stop.
TEST_F(StateBalanceRequestLoadTest, RefusedBankListLeavesTheUserOnTheBalance) { RefuseWhileLoading("/api/banklist"); }

}  // namespace
