// The sign-up screen as the sign-in screen opens it, with a scripted backend: the nickname check, the
// consents, the age limit, both kinds of registration and what follows each answer.
#include "services/sign_in/state_sign_up.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/state_setting_web_view.h"
#include "account/ui_page_setting_condition.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "app/pickers/date_time_scroller.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/config/user_prefs_store.h"
#include "content/texts/txt_mgr.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "platform/device/key_store.h"
#include "platform/device/push_messaging.h"
#include "platform/scene/scroll/snap_wheel.h"
#include "platform/webview/scripted_web_view.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/sign_up_state_param.h"
#include "services/sign_in/ui_page_sign_up.h"
#include "services/world/world.h"
#include "testing/sign_in_client.h"

namespace {

using testhost::SignInClient;
using testhost::TestHost;
using Terms = UI::UI_Page_Sign_Up::eTerms;

// Ends in a slash because SignUpForm::Tap appends the control's name to it.
constexpr const char* kPage = "UICanvas/PagePanel/UI_Page_Sign_Up/";
constexpr const char* kPopupConfirm = "UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnConfirm";
constexpr const char* kOk = R"({"result":{"err":0,"msg":""}})";
// Carries a token and a nickname but no user key, so the key 4242 checked later can come only from
// kUserInfo.
constexpr const char* kRegistered = R"({"result":{"err":0,"msg":""},"access_token":"tok-signup","nick_nm":"새닉"})";
// The values differ from those in kSignInReply (level 2 against 1, coins 30 against 5, energy 7
// against 10), so a value found in the record shows which reply filled it.
constexpr const char* kUserInfo =
    R"({"nick_nm":"새닉","user_key":4242,"lv":2,"exp":15,"coin_user":30,"energy_user":7,"minor":1,"di":"di-7",)"
    R"("parental_chk":1})";
// The reply to an existing account's sign-in. It serves both login and login2, and its token
// differs from the one in kRegistered.
constexpr const char* kSignInReply =
    R"({"result":{"err":0,"msg":""},"user_key":10001,"access_token":"tok-old","nick_nm":"있던닉","writerchk":0,)"
    R"("profile_url":"","image_url":"http://img.test/","lv":1,"exp":0,"coin_user":5,"energy_user":10,"minor":0,)"
    R"("di":"","parental_chk":0,"sns_type":2})";

// A refusal travels in the body, not in the HTTP status: Refusal(21) gives a result with err 21,
// and the tests send it with status 200.
std::string Refusal(int err) { return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":"거절"}})"; }

// Fills in the date alone; the time fields keep their defaults.
platform::text::LocalDateTime Day(int year, int month, int day) {
  platform::text::LocalDateTime d;
  d.year = year;
  d.month = month;
  d.day = day;
  return d;
}

// Builds a new object on each call, because SignUpForm writes senderState into the param it is
// given. The literals here are the ones the register4 and login2 checks expect to find in the sent
// form.
std::shared_ptr<SignUpStateParam> SocialAccount(int snsType = 2) {
  auto param = std::make_shared<SignUpStateParam>();
  param->snsType = snsType;
  param->snsId = "naver-1";
  param->accessToken = "nv-token";
  return param;
}

// The sign-up screen, changed to from the sign-in screen as the sign-in screen does it.
class SignUpForm {
 public:
  // Opens the client, changes to the sign-up state and caches the state and its page. Without a
  // param it passes a plain LoadStateParam, which makes the form a nickname-only one. The param is
  // modified, so a caller that wants to keep its own unchanged must pass a copy.
  explicit SignUpForm(StateParamPtr param = nullptr) {
    client.Open();
    if (!param) param = std::make_shared<LoadStateParam>();
    param->senderState = client.login;
    client.gm().ChangeStateAsync<GameState::StateSignUp>(param, nullptr, true);
    // The state change is asynchronous. Current() can find the new state only after it has
    // settled.
    client.Settle();
    state = client.Current<GameState::StateSignUp>();
    // EXPECT is used because ASSERT returns from the function with a value-less return, which a
    // constructor does not allow.
    EXPECT_NE(state, nullptr);
    page = state ? state->uiSignUp() : nullptr;
    EXPECT_NE(page, nullptr);
  }

  testhost::ScriptedTransport& backend() { return client.host.backend(); }
  platform::TapResult Tap(const std::string& path) { return client.host.Tap(kPage + path); }
  // The text given is the whole content of the field, not keystrokes added to it: Type("") empties
  // the field.
  void Type(const std::string& text) { page->inputNickName->nativeInput->Type(text); }
  void Run(int frames = 5) { client.host.RunFrames(frames); }
  // The text of the common popup now shown, which it then closes; none when no popup is shown.
  std::optional<std::string> TakePopup() {
    UI::UI_Popup_Common_A* popup = client.ShownPopup();
    if (!popup) return std::nullopt;
    // Copied before the tap, since confirming closes the popup that owns the text.
    std::string text = popup->TxtContents()->text;
    EXPECT_EQ(client.host.Tap(kPopupConfirm), platform::TapResult::Clicked);
    Run(2);
    return text;
  }
  // Leaves the form with a checked nickname and no popup open. The answer is scripted before the
  // tap that sends the request. A failed ASSERT in here ends this helper, not the test that called
  // it.
  void PassCheck(const std::string& nickName = "새닉") {
    backend().Answer("nicknmcheck", 200, kOk);
    Type(nickName);
    ASSERT_EQ(Tap("BtnCheckNickName"), platform::TapResult::Clicked);
    Run();
    ASSERT_EQ(TakePopup(), "Alert_Check_Nick_Pass");
  }
  void ChooseBirthDate(int year, int month, int day) {
    ASSERT_EQ(Tap("BtnBirthDate"), platform::TapResult::Clicked);
    UI::DateTimeScroller* picker = page->dateTimeScroller;
    ASSERT_TRUE(picker->gameObject().activeSelf());
    // The year wheel counts back from the current year, with panel 0 for this year: in 2026 the
    // year 2006 is panel 20. Month and day panels start at 0 for the value 1, so 17 May is month
    // panel 4 and day panel 16. A test that sets its own date must do so before calling this.
    picker->scrollSnapYear->GoToPanel(platform::Runtime::Instance().LocalNow().year - year);
    picker->scrollSnapMonth->GoToPanel(month - 1);
    picker->scrollSnapDay->GoToPanel(day - 1);
    ASSERT_EQ(Tap("DateTimeScroller/BtnConfirm"), platform::TapResult::Clicked);
  }
  // A form the register button takes: a checked nickname, every consent, a date 20 years back.
  void FillIn() {
    // ToggleAll switches marketing on too, so a test that needs it off taps ToggleMarketing after
    // FillIn.
    PassCheck();
    ASSERT_EQ(Tap("ToggleAll"), platform::TapResult::Clicked);
    ChooseBirthDate(2006, 5, 17);
  }
  bool RegisterOn() { return page->btnRegister->gameObject().activeSelf() && !page->objRegisterBtnOff->activeSelf(); }
  std::vector<bool> Toggles() {
    // The expected vectors in the consent tests use this order: all, service, privacy, adult,
    // marketing.
    return {page->toggleAll->isOn(), page->toggleServiceTerm->isOn(), page->togglePrivacy->isOn(),
            page->toggleAdult->isOn(), page->toggleMarketing->isOn()};
  }

  SignInClient client;
  // Both pointers are borrowed and read once in the constructor. They are not refreshed when the
  // screen closes, so page must not be used after that.
  GameState::StateSignUp* state = nullptr;
  UI::UI_Page_Sign_Up* page = nullptr;
};

// ---- nickname -----------------------------------------------------------------------------------

TEST(SignUpScreenTest, NicknameCheckAsksTheBackendOnlyForATextWithoutWhiteSpace) {
  struct Case {
    const char* name;
    std::string nickName;
    std::optional<std::string> reply;  // none: nothing may be sent
    std::optional<std::string> popup;
    bool checked;
    // Whether the check button can be pressed afterwards. A passed check turns it off; each
    // refusal leaves it on for another try.
    bool checkUsable;
    const char* loggedError;
  };
  // The four white-space cases are refused by the page itself, wherever the space stands and
  // whichever kind it is. Code 21 is the check's answer for a taken name. Code 5 stands for a code
  // the page does not handle: it is logged and shows no popup.
  const Case cases[] = {
      {"blank", "   ", std::nullopt, "Alert_Nickname_Condition_1", false, true, nullptr},
      {"a space inside", "새 닉", std::nullopt, "Alert_Nickname_Condition_1", false, true, nullptr},
      {"an ideographic space", "새\u3000닉", std::nullopt, "Alert_Nickname_Condition_1", false, true, nullptr},
      {"a tab", "새닉\t", std::nullopt, "Alert_Nickname_Condition_1", false, true, nullptr},
      {"taken", "새닉", Refusal(21), "Alert_Check_Nick_Fail", false, true, "이미 등록된 닉네임입니다."},
      {"free", "새닉", std::string(kOk), "Alert_Check_Nick_Pass", true, false, nullptr},
      {"another code", "새닉", Refusal(5), std::nullopt, false, true, "error code is not managed!:[5]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignUpForm form;
    if (c.reply) form.backend().Answer("nicknmcheck", 200, *c.reply);
    form.Type(c.nickName);
    ASSERT_EQ(form.Tap("BtnCheckNickName"), platform::TapResult::Clicked);
    form.Run();
    // A case without a reply must send nothing, so its expected count is 0.
    EXPECT_EQ(form.backend().CountSent("nicknmcheck"), c.reply ? 1u : 0u);
    if (c.reply) {
      EXPECT_EQ(form.client.Field("nicknmcheck", "nick_nm"), c.nickName);
    }
    EXPECT_EQ(form.TakePopup(), c.popup);
    EXPECT_EQ(form.page->isCheckedNickName.Value(), c.checked);
    EXPECT_EQ(form.page->btnCheckNickName->interactable, c.checkUsable);
    // A null loggedError means that the log is not looked at, not that it has to be empty.
    if (c.loggedError) {
      EXPECT_TRUE(form.client.host.log().ContainsError(c.loggedError));
    }
  }
}

TEST(SignUpScreenTest, CheckButtonIsUsableOnlyWhileTheInputHoldsText) {
  SignUpForm form;
  EXPECT_FALSE(form.page->btnCheckNickName->interactable);
  // A tap on a button that is not interactable reports something other than Clicked, and the empty
  // sent() list at the end confirms that no request went out.
  EXPECT_NE(form.Tap("BtnCheckNickName"), platform::TapResult::Clicked);
  form.Type("새");
  EXPECT_TRUE(form.page->btnCheckNickName->interactable);
  form.Type("");
  EXPECT_FALSE(form.page->btnCheckNickName->interactable);
  EXPECT_TRUE(form.backend().sent().empty());
}

TEST(SignUpScreenTest, EditingTheNicknameAfterACheckClearsIt) {
  SignUpForm form;
  form.FillIn();
  ASSERT_TRUE(form.RegisterOn());
  EXPECT_FALSE(form.page->btnCheckNickName->interactable) << "a checked nickname needs no second check";
  // The consents and the birth date are still in place here, so the cleared nickname check alone
  // is what switches the register button off.
  form.Type("새닉2");
  EXPECT_FALSE(form.page->isCheckedNickName.Value());
  EXPECT_FALSE(form.RegisterOn());
  EXPECT_TRUE(form.page->btnCheckNickName->interactable);
  // Repeating the text must not disturb the state the first edit left: the name is still unchecked
  // and the button still usable.
  form.Type("새닉2");
  EXPECT_TRUE(form.page->btnCheckNickName->interactable) << "the same text again is no change";
}

// ---- consents and the register button -----------------------------------------------------------

TEST(SignUpScreenTest, AllTurnsEveryToggleOnAndAnyRequiredOneOffTurnsAllOff) {
  struct Case {
    const char* toggle;
    Terms bit;
    std::vector<bool> after;  // all, service, privacy, paid, marketing
  };
  // Each case starts with everything on and turns one required consent off. With privacy off the
  // result is {false, true, false, true, true}: All follows it down, while the other three stay
  // on.
  const Case cases[] = {
      {"ToggleServiceTerm", Terms::ServiceTerm, {false, false, true, true, true}},
      {"TogglePrivacy", Terms::Privacy, {false, true, false, true, true}},
      {"ToggleAdult", Terms::Adult, {false, true, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toggle);
    SignUpForm form;
    EXPECT_EQ(form.Toggles(), (std::vector<bool>{false, false, false, false, false}));
    ASSERT_EQ(form.Tap("ToggleAll"), platform::TapResult::Clicked);
    EXPECT_EQ(form.Toggles(), (std::vector<bool>{true, true, true, true, true}));
    // Marketing is on at this point as well, yet the value equals Terms::All, because that mask
    // covers the three required consents alone.
    EXPECT_EQ(form.page->termsAgreement, static_cast<int>(Terms::All));
    ASSERT_EQ(form.Tap(c.toggle), platform::TapResult::Clicked);
    EXPECT_EQ(form.Toggles(), c.after);
    // Exactly the bit of the tapped toggle is cleared; the other required bits must survive.
    EXPECT_EQ(form.page->termsAgreement, static_cast<int>(Terms::All) & ~static_cast<int>(c.bit));
  }
}

TEST(SignUpScreenTest, AllOffLeavesTheOthersAndMarketingOffTurnsAllOff) {
  SignUpForm form;
  ASSERT_EQ(form.Tap("ToggleAll"), platform::TapResult::Clicked);
  // Switching All on spreads to the other toggles, but switching it off does not: the four below
  // it and termsAgreement keep their values.
  ASSERT_EQ(form.Tap("ToggleAll"), platform::TapResult::Clicked);
  EXPECT_EQ(form.Toggles(), (std::vector<bool>{false, true, true, true, true}));
  EXPECT_EQ(form.page->termsAgreement, static_cast<int>(Terms::All));

  // All goes on again first, so that the marketing tap has something to turn off.
  ASSERT_EQ(form.Tap("ToggleAll"), platform::TapResult::Clicked);
  ASSERT_EQ(form.Tap("ToggleMarketing"), platform::TapResult::Clicked);
  EXPECT_EQ(form.Toggles(), (std::vector<bool>{false, true, true, true, false}));
  EXPECT_EQ(form.page->termsAgreement, static_cast<int>(Terms::All)) << "marketing is no required consent";
  // Every toggle under All is on again after this tap, and All still stays off until it is tapped
  // itself.
  ASSERT_EQ(form.Tap("ToggleMarketing"), platform::TapResult::Clicked);
  EXPECT_FALSE(form.page->toggleAll->isOn()) << "marketing on does not turn All on";
}

TEST(SignUpScreenTest, RegisterNeedsACheckedNicknameEveryRequiredConsentAndADate) {
  struct Case {
    const char* name;
    bool check;
    std::vector<const char*> toggles;
    bool date;
    bool on;
  };
  // Each of the last four cases leaves out one or more conditions. The paid-terms case still taps
  // three toggles, with marketing in place of the adult one, so a page that merely counted toggles
  // would fail it.
  const Case cases[] = {
      {"everything", true, {"ToggleAll"}, true, true},
      {"the three required one by one", true, {"ToggleServiceTerm", "TogglePrivacy", "ToggleAdult"}, true, true},
      {"no check", false, {"ToggleAll"}, true, false},
      {"no date", true, {"ToggleAll"}, false, false},
      {"paid terms missing", true, {"ToggleServiceTerm", "TogglePrivacy", "ToggleMarketing"}, true, false},
      {"marketing alone", true, {"ToggleMarketing"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignUpForm form;
    if (c.check) form.PassCheck();
    for (const char* toggle : c.toggles) ASSERT_EQ(form.Tap(toggle), platform::TapResult::Clicked);
    // 31 January uses the last day panel, index 30, and a one-digit month, so the text has to be
    // padded to 2000-01-31.
    if (c.date) form.ChooseBirthDate(2000, 1, 31);
    EXPECT_EQ(form.RegisterOn(), c.on);
    if (c.date) {
      EXPECT_EQ(form.page->birthDate, "2000-01-31");
      EXPECT_EQ(form.page->textBirthDate->text, "2000-01-31");
      // Confirming the date also closes the picker.
      EXPECT_FALSE(form.page->dateTimeScroller->gameObject().activeSelf());
    }
  }
}

// ---- age ----------------------------------------------------------------------------------------

TEST(SignUpScreenTest, TheDayOfTheFourteenthBirthdayPassesAndTheDayBeforeIsRefused) {
  struct Case {
    platform::text::LocalDateTime today;
    int year, month, day;
    bool allowed;
  };
  // The limit is 14 full years. On 2026-12-26 a birth date of 2012-12-26 gives 14 and passes,
  // while 2012-12-27 gives 13. 2012-11-30 has a larger day but an earlier month, so it passes and
  // catches a comparison by day alone. On 2026-01-01 a birth date of 2011-12-31 gives 15 minus 1,
  // again 14.
  const Case cases[] = {
      {Day(2026, 12, 26), 2012, 12, 26, true}, {Day(2026, 12, 26), 2012, 12, 27, false},
      {Day(2026, 12, 26), 2012, 11, 30, true}, {Day(2026, 3, 1), 2012, 2, 29, true},
      {Day(2026, 3, 1), 2012, 3, 2, false},    {Day(2026, 1, 1), 2011, 12, 31, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    SignUpForm form;
    // Must come before ChooseBirthDate, which takes the year wheel's panel from the current year:
    // with 2026 set, 2011 is panel 15.
    form.client.host.SetToday(c.today);
    // Refusal 9 opens no popup of its own, so a popup seen below comes from the age check, and the
    // screen stays open for the checks.
    form.backend().Answer("register", 200, Refusal(9));
    form.PassCheck();
    ASSERT_EQ(form.Tap("ToggleAll"), platform::TapResult::Clicked);
    form.ChooseBirthDate(c.year, c.month, c.day);
    // The button is on for a date that is too recent as well. The age is judged when the button is
    // tapped, not when the date is chosen.
    ASSERT_TRUE(form.RegisterOn());
    ASSERT_EQ(form.Tap("BtnRegister"), platform::TapResult::Clicked);
    form.Run();
    // A refused age stops the registration before anything is sent, and no loading cover may be
    // left behind.
    EXPECT_EQ(form.backend().CountSent("register"), c.allowed ? 1u : 0u);
    EXPECT_FALSE(form.client.gm().OnLoading());
    UI::UI_Popup_Common_A* popup = form.client.ShownPopup();
    EXPECT_EQ(popup != nullptr, !c.allowed);
    if (popup) {
      EXPECT_EQ(popup->Title()->text, "Title_Cannot_Join");
      EXPECT_EQ(popup->TxtContents()->text, "Alert_Age_Guide");
    }
  }
}

TEST(SignUpScreenTest, AgeIsReadOnlyFromAnExactDate) {
  const platform::text::LocalDateTime today = Day(2026, 12, 26);
  struct Case {
    const char* text;
    std::optional<int> age;
  };
  // An age of 0 is a valid result and differs from no result. Besides the shape of the text, the
  // calendar is checked: 2012-02-30 has the right form but is no date. Full-width digits and
  // missing leading zeros are refused too.
  const Case cases[] = {
      {"2012-12-26", 14},
      {"2012-12-27", 13},
      {"2026-12-26", 0},
      {"1926-01-01", 100},
      {"2012-2-26", std::nullopt},
      {"2012/12/26", std::nullopt},
      {"2012-02-30", std::nullopt},
      {"2012-13-01", std::nullopt},
      {"", std::nullopt},
      {"２０１２-12-26", std::nullopt},
      {"20121226", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(UI::UI_Page_Sign_Up::AgeOn(c.text, today), c.age) << c.text;
}

// ---- registration -------------------------------------------------------------------------------

TEST(SignUpScreenTest, NicknameOnlyAndSocialAccountsRegisterAtTheirOwnEndpoints) {
  using Form = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* name;
    // Null stands for a nickname-only account.
    StateParamPtr param;
    bool marketing;
    std::string path;
    Form fields;
  };
  // A nickname-only registration sends the nickname and nothing else, although the form also holds
  // a birth date and consents. The social one sends those too, names the nickname field nicknm
  // instead of nick_nm, and turns the marketing toggle into 1 or 0.
  const Case cases[] = {
      {"nickname only", nullptr, true, "register", {{"nick_nm", "새닉"}}},
      {"social, marketing agreed",
       SocialAccount(),
       true,
       "register4",
       {{"snsauth", TestHost::kTestVerifyKey},
        {"snstype", "2"},
        {"snsid", "naver-1"},
        {"accessToken", "nv-token"},
        {"nicknm", "새닉"},
        {"birth", "2006-05-17"},
        {"marketing_agree", "1"},
        {"ctype", "0"}}},
      {"social, no marketing",
       SocialAccount(1),
       false,
       "register4",
       {{"snsauth", TestHost::kTestVerifyKey},
        {"snstype", "1"},
        {"snsid", "naver-1"},
        {"accessToken", "nv-token"},
        {"nicknm", "새닉"},
        {"birth", "2006-05-17"},
        {"marketing_agree", "0"},
        {"ctype", "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table's params are shared pointers and the constructor writes senderState into what it
    // gets, so each run works on a copy.
    SignUpForm form(c.param ? c.param->DeepCopy(-1) : nullptr);
    form.backend().Answer(c.path, 200, Refusal(9));
    form.FillIn();
    if (!c.marketing) {
      ASSERT_EQ(form.Tap("ToggleMarketing"), platform::TapResult::Clicked);
    }
    ASSERT_EQ(form.Tap("BtnRegister"), platform::TapResult::Clicked);
    // Read before any frame has run, so the tap itself has to raise the cover; Run() then lets the
    // reply arrive.
    EXPECT_TRUE(form.client.gm().OnLoading()) << "the cover is up while the registration is out";
    form.Run();
    ASSERT_EQ(form.backend().CountSent(c.path), 1u);
    // The endpoint of the other account kind must stay untouched.
    EXPECT_EQ(form.backend().CountSent(c.path == "register" ? "register4" : "register"), 0u);
    for (const auto& s : form.backend().sent())
      if (s.path == c.path) {
        // Compares whole lists, so the order of the fields counts and an extra field fails the
        // test.
        EXPECT_EQ(s.form, c.fields);
      }
    EXPECT_FALSE(form.client.gm().OnLoading()) << "another refusal only takes the cover down";
    EXPECT_EQ(form.client.ShownPopup(), nullptr);
    EXPECT_EQ(form.client.gm().CurrentState(), form.state);
  }
}

TEST(SignUpScreenTest, TakenNicknameAtRegistrationSaysSo) {
  SignUpForm form;
  // Registration reports a taken nickname with code 2, whereas the nickname check uses 21. Both
  // end in the same log line and popup text.
  form.backend().Answer("register", 200, Refusal(2));
  form.FillIn();
  ASSERT_EQ(form.Tap("BtnRegister"), platform::TapResult::Clicked);
  form.Run();
  EXPECT_FALSE(form.client.gm().OnLoading());
  EXPECT_TRUE(form.client.host.log().ContainsError("이미 등록된 닉네임입니다."));
  EXPECT_EQ(form.TakePopup(), "Alert_Check_Nick_Fail");
}

TEST(SignUpScreenTest, ExistingAccountSignsInWithItsOwnKindOfSignIn) {
  struct Case {
    const char* name;
    bool social;
    std::string reply;
    std::string toast;
    bool closes;
  };
  // Refusal 19 at registration makes the page sign in to the account that already exists. When
  // that sign-in succeeds the screen closes; when it is refused, a toast shows the code.
  const Case cases[] = {
      {"nickname only, signed in", false, kSignInReply, "Toast_Login_Connected", true},
      {"nickname only, refused", false, Refusal(7), "로그인 실패 (7)", false},
      {"social, signed in", true, kSignInReply, "Toast_Login_Connected", true},
      {"social, refused", true, Refusal(7), "로그인 실패 (7)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignUpForm form(c.social ? SocialAccount() : nullptr);
    // Gives the failure text a placeholder, so that Refusal(7) must come out with 7 in its
    // brackets. The success toast is expected as its bare key.
    TxtMgr::SetTable({{"Toast_Login_Fail", "로그인 실패 ({0})"}});
    const std::string path = c.social ? "register4" : "register";
    form.backend().Answer(path, 200, Refusal(19));
    // Both sign-in endpoints get an answer, so a request to the wrong one shows up in the counts
    // below.
    form.backend().Answer("login", 200, c.reply);
    form.backend().Answer("login2", 200, c.reply);
    form.FillIn();
    ASSERT_EQ(form.Tap("BtnRegister"), platform::TapResult::Clicked);
    // Two requests follow one another here, the registration and then the sign-in, so this runs 10
    // frames instead of the default 5.
    form.Run(10);
    if (c.social) {
      EXPECT_EQ(form.backend().CountSent("login"), 0u);
      ASSERT_EQ(form.backend().CountSent("login2"), 1u) << "a social account signs in as itself";
      EXPECT_EQ(form.client.Field("login2", "snsid"), "naver-1");
      EXPECT_EQ(form.client.Field("login2", "snstype"), "2");
    } else {
      EXPECT_EQ(form.backend().CountSent("login2"), 0u);
      ASSERT_EQ(form.backend().CountSent("login"), 1u);
      EXPECT_EQ(form.client.Field("login", "nick_nm"), "새닉");
    }
    EXPECT_EQ(form.client.NextToast(), c.toast);
    EXPECT_FALSE(form.client.gm().OnLoading());
    form.client.Settle();
    // Success leads past the sign-in screen to the one beneath it. After a refusal the game must
    // not be there.
    EXPECT_EQ(form.client.gm().CurrentState() == form.client.beneath, c.closes);
    // Signing in to an existing account from here sends the screen beneath no messages, unlike the
    // new registration tested next.
    EXPECT_TRUE(form.client.beneath->heard.empty());
  }
}

TEST(SignUpScreenTest, RegistrationFillsTheRecordTellsTheScreensBeneathAndGreets) {
  struct Case {
    const char* name;
    std::string pushToken;
  };
  const Case cases[] = {{"with a push token", "push-1"}, {"without one", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignUpForm form(SocialAccount());
    FirebaseAgent& agent = FirebaseAgent::Instance();
    // The agent comes from Instance() and not from the form, so both cases set their token
    // explicitly, the second one to empty.
    static_cast<platform::LocalPushMessaging&>(agent.push()).holdToken = true;
    agent.Token = c.pushToken;
    static_cast<platform::LocalAnalytics&>(agent.analytics()).SetAnalyticsCollectionEnabled(true);
    std::vector<bool> notices;
    platform::Lifetime listening;
    // Subscribed before the registration starts, so the notice that follows it is caught. The
    // callback refers to notices, which is declared before listening and therefore destroyed after
    // it.
    agent.ObservableNewNotice().Subscribe(listening, [&notices](bool isNew) { notices.push_back(isNew); });
    form.backend().Answer("register4", 200, kRegistered);
    form.backend().Answer("userinfo", 200, kUserInfo);
    form.backend().Answer("devicetoken", 200, kOk);
    form.backend().Answer("newnoti", 200, R"({"result":{"err":0,"msg":""},"new_notif":true})");
    form.FillIn();
    ASSERT_EQ(form.Tap("BtnRegister"), platform::TapResult::Clicked);
    form.Run(10);

    std::vector<std::string> paths;
    for (const auto& s : form.backend().sent())
      if (s.path != "nicknmcheck") paths.push_back(s.path);
    std::vector<std::string> expected = {"register4", "userinfo"};
    // An empty push token skips this one request; the others keep their order.
    if (!c.pushToken.empty()) expected.push_back("devicetoken");
    expected.push_back("newnoti");
    EXPECT_EQ(paths, expected);
    if (!c.pushToken.empty()) {
      EXPECT_EQ(form.client.Field("devicetoken", "device_token"), c.pushToken);
    }
    for (const auto& s : form.backend().sent())
      if (s.path == "userinfo") {
        // The new token therefore has to be in place before the user info is requested, which
        // makes the order of these two steps matter.
        EXPECT_TRUE(s.withToken) << "asked with the new account's token";
      }
    // Exactly one notice is expected: a second one, or a value delivered on subscribing, would
    // fail here.
    EXPECT_EQ(notices, std::vector<bool>{true});

    const UserPrefs& user = *form.client.world().User();
    // The token comes from the registration reply, and the key, level, minor, di and parental_chk
    // values from the user info. Experience, coins and energy are read from the world instead of
    // the user record.
    EXPECT_EQ(user.token, "tok-signup");
    EXPECT_EQ(user.nickName, "새닉");
    EXPECT_EQ(user.user_key, 4242);
    EXPECT_EQ(user.level, 2);
    EXPECT_EQ(user.minor, 1);
    EXPECT_EQ(user.di, "di-7");
    EXPECT_EQ(user.parental_chk, 1);
    EXPECT_EQ(form.client.world().Exp(), 15);
    EXPECT_EQ(form.client.world().Coin(), 30);
    EXPECT_EQ(form.client.world().Energy(), 7);
    platform::FileKeyStore keys(form.client.host.runtime().persistentDataPath());
    // Reads the record back through a store of its own, which shows that it was written to storage
    // and not just changed in memory.
    std::optional<UserPrefs> stored = UserPrefsStore(form.client.host.runtime().prefs(), keys).Load();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->token, "tok-signup");
    EXPECT_EQ(stored->user_key, 4242);

    // The comparison covers the order too: the four refreshes reach the screen beneath before
    // Login does.
    EXPECT_EQ(form.client.beneath->heard,
              (std::vector<std::string>{"Refresh:9", "Refresh:8", "Refresh:10", "Refresh:14", "Login"}));
    auto& attribution = static_cast<platform::LocalAttribution&>(agent.attribution());
    EXPECT_EQ(attribution.customerUserId, "새닉");
    // back() on an empty vector is undefined, so the test stops here if no event was recorded.
    // Both trackers must have the sign-up as their latest event.
    ASSERT_FALSE(attribution.events.empty());
    EXPECT_EQ(attribution.events.back().name, "signup");
    EXPECT_EQ(attribution.events.back().values,
              (platform::AttributionValues{{"user", "새닉"}, {"pre_state", "Main"}, {"fm_from", ""}}));
    auto& analytics = static_cast<platform::LocalAnalytics&>(agent.analytics());
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().name, "signup");
    EXPECT_EQ(analytics.events.back().parameters.size(), 3u);

    // The cover has to be gone by the time the greeting shows, since the player must be able to
    // confirm it.
    EXPECT_FALSE(form.client.gm().OnLoading());
    UI::UI_Popup_Common_A* greeting = form.client.ShownPopup();
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->Title()->text, "Alert_Congratulation_Join_Service");
    EXPECT_EQ(greeting->TxtContents()->text, "Alert_Congratulation_Join_Service_Desc");
    EXPECT_EQ(greeting->txtConfirm->text, "LikeIt");
    EXPECT_EQ(form.client.gm().CurrentState(), form.state) << "the screen stays until the greeting is confirmed";
    // Confirming closes the sign-up and leads past the sign-in screen to the one beneath it.
    ASSERT_EQ(form.client.host.Tap(kPopupConfirm), platform::TapResult::Clicked);
    form.client.Settle();
    EXPECT_EQ(form.client.gm().CurrentState(), form.client.beneath);
  }
}

TEST(SignUpScreenTest, LeavingByTheBackKeyDuringARegistrationTakesItsCoverDown) {
  SignUpForm form;
  // Keeps the registration unanswered until Release, which leaves the cover up for the moment of
  // leaving.
  form.backend().Hold("register");
  form.FillIn();
  ASSERT_EQ(form.Tap("BtnRegister"), platform::TapResult::Clicked);
  form.Run();
  ASSERT_TRUE(form.client.gm().OnLoading());
  // The back key goes one step, to the sign-in screen. The close button, tested at the end, goes
  // on to the screen beneath that.
  form.client.host.PressBack();
  form.client.Settle();
  EXPECT_EQ(form.client.gm().CurrentState(), form.client.login.get());
  EXPECT_FALSE(form.client.gm().OnLoading()) << "no reply will take it down any more";
  // The late reply is a successful one, which on a live page would lead to a userinfo request.
  // Here it must neither send that request nor change the current state.
  ASSERT_TRUE(form.backend().Release("register", 200, kRegistered));
  form.Run();
  EXPECT_EQ(form.backend().CountSent("userinfo"), 0u) << "the reply reaches no page that is gone";
  EXPECT_EQ(form.client.gm().CurrentState(), form.client.login.get());
}

// ---- terms and leaving --------------------------------------------------------------------------

TEST(SignUpScreenTest, TermsButtonsOpenTheTitledWebPageOfTheirKind) {
  struct Case {
    const char* button;
    std::string termsType;
    std::string title;
    // What the backend returns; loaded is what the web view is then asked to open. An absolute
    // address is used unchanged, query included, while a relative one such as web/terms/2 is
    // placed under the backend's address.
    std::string url;
    std::string loaded;
  };
  const Case cases[] = {
      {"BtnSeeServiceTerm", "0", "Setting_Terms", "http://backend.test/web/terms/0?country=KR",
       "http://backend.test/web/terms/0?country=KR"},
      {"BtnSeePrivacy", "2", "Setting_PersonalInfo", "web/terms/2", "http://backend.test/web/terms/2"},
      {"BtnPaymentTerm", "1", "Setting_PaymentTerms", "web/terms/1", "http://backend.test/web/terms/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    SignUpForm form;
    form.backend().Answer("viewterms", 200, R"({"result":{"err":0,"msg":""},"URL":")" + c.url + R"("})");
    ASSERT_EQ(form.Tap(c.button), platform::TapResult::Clicked);
    // The reply has to arrive before the state change starts, so the frames run first and Settle
    // then waits for the change.
    form.Run();
    form.client.Settle();
    EXPECT_EQ(form.client.Field("viewterms", "terms_type"), c.termsType);
    auto* web = form.client.Current<GameState::StateSettingWebView>();
    ASSERT_NE(web, nullptr);
    // The web page is opened on top of the sign-up state and not in its place, which is how the
    // back key returns to the same state object below.
    EXPECT_EQ(web->Parent.get(), form.state);
    auto* param = dynamic_cast<SettingWebviewStateParam*>(web->CachedStateParam().get());
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->pageTitle, c.title);
    // The param carries the address as the backend sent it; a relative one is completed later,
    // before the load checked below.
    EXPECT_EQ(param->url, c.url);
    auto* page = form.client.gm().GetUILoaded<UI::UI_Page_Setting_Condition>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->uiBar->txtTitle->text, c.title);
    ASSERT_FALSE(form.client.webViews->records().empty());
    // The record stays readable after its web view is gone, and the destroyed check at the end
    // relies on that.
    const platform::ScriptedWebViewRecord& view = *form.client.webViews->records().back();
    EXPECT_EQ(view.Count("LoadURL " + c.loaded), 1u);
    ASSERT_EQ(form.client.host.Tap("UICanvas/PagePanel/UI_Page_Setting_Condition/TopBar/BtnTop"),
              platform::TapResult::Clicked);
    EXPECT_EQ(view.Count("EvaluateJS setTop()"), 1u) << "a tap on the bar scrolls the page to its top";

    form.client.host.PressBack();
    form.client.Settle();
    EXPECT_EQ(form.client.gm().CurrentState(), form.state);
    EXPECT_TRUE(view.destroyed) << "leaving the page closes its web view";
  }
}

TEST(SignUpScreenTest, RefusedTermsPageLeavesTheScreenAsItWas) {
  SignUpForm form;
  form.backend().Answer("viewterms", 200, Refusal(4));
  ASSERT_EQ(form.Tap("BtnSeePrivacy"), platform::TapResult::Clicked);
  form.Run();
  form.client.Settle();
  EXPECT_EQ(form.client.gm().CurrentState(), form.state);
  // The refusal has to stop the flow before a web view is created, not just before one is shown.
  EXPECT_TRUE(form.client.webViews->records().empty());
}

TEST(SignUpScreenTest, CloseButtonReturnsToTheScreenBeneathTheSignIn) {
  SignUpForm form;
  ASSERT_EQ(form.Tap("BtnClose"), platform::TapResult::Clicked);
  form.client.Settle();
  EXPECT_EQ(form.client.gm().CurrentState(), form.client.beneath);
  // Besides the state change, the page's object must be gone from the scene, not merely hidden.
  EXPECT_EQ(form.client.host.Find("UICanvas/PagePanel/UI_Page_Sign_Up"), nullptr);
}

}  // namespace
