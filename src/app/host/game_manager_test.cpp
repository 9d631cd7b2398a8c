/*
 * Runs a GameManager inside a TestHost, with a scripted backend, web view and preferences, and
 * checks what the user would see and what gets stored or sent. Tests follow one path: options go
 * in before the host is built, a call or a tap starts the work, frames run until it is done, then
 * scene objects, popups, requests and preferences are compared. Tables list the cases, and where a
 * row changes the host or needs another device it gets a host of its own, so that nothing carries
 * over.
 */
#include "app/host/game_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/host/main_scene.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/abstract_game_state.h"
#include "content/assets/asset_manager.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "platform/scene/widgets.h"
#include "platform/webview/scripted_web_view.h"
#include "services/sign_in/state_login.h"
#include "services/webview/ui_popup_webview.h"
#include "services/world/world.h"
#include "testing/signed_in_user.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using testhost::StateA;
using testhost::TestHost;
using UI::ePopupBtnType;

// Device and preferences have to be given here, before a TestHost exists: the manager measures the
// screen and reads its start-up preferences while it is being built, so values set later would
// come too late for the display tests.
TestHost::Options ScreensOn(platform::DeviceProfile device = {},
                            std::function<void(platform::PreferenceStore&)> prefs = nullptr) {
  TestHost::Options o = testhost::WithTestScreens();
  o.device = device;
  o.presetPrefs = std::move(prefs);
  return o;
}

// Gives a test a real current screen, needed wherever the sender or parent of a later screen is
// compared. The change is asynchronous, so the host must settle before CurrentState() is read. A
// failed ASSERT leaves this helper, not the calling test.
void EnterStateA(TestHost& host) {
  host.host().ChangeStateAsync<StateA>();
  ASSERT_TRUE(host.Settle());
}

// The loading cover as the user meets it: shown, and blocking touches.
bool LoadingCoverBlocks(TestHost& host) {
  // A missing cover counts as not blocking. An active object whose image is disabled does too, so
  // both are checked.
  platform::GameObject* cover = host.Find("UICanvas/Loading");
  return cover && cover->activeSelf() && cover->GetComponent<platform::Image>()->enabled();
}

// The minor values used below are 0 for not verified yet, 1 for a minor and 2 for a verified
// adult. The default nickname is also the owner name in the row about a user's own content, so
// changing it here breaks that row.
void SignIn(GameManager& gm, int minor, const std::string& nickName = "루멘") {
  testhost::SignInUser(gm, nickName, "token-1")->minor = minor;
}

// ---- shared reactions ----------------------------------------------------------------------

TEST(GameManagerCommonErrorTest, EachCodeGetsItsReactionAndTheLoadingCoverGoes) {
  // A null text goes with opensCoinShop: that reaction shows a screen and no popup, so there is
  // nothing to compare.
  struct Case {
    int code;
    bool opensCoinShop;
    const char* text;
  };
  // Three codes have a reaction of their own; 500 and -1 stand for the rest, which share one
  // message with the code filled in.
  const Case cases[] = {
      {72, true, nullptr},
      {1060, false, "에너지가 부족합니다."},
      {700, false, "코인이 부족합니다."},
      {500, false, "서버 오류가 발생했습니다. (500)"},
      {-1, false, "서버 오류가 발생했습니다. (-1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TestHost host(ScreensOn());
    // Real texts are needed here because the last one has a placeholder: code 500 turns "({0})"
    // into "(500)". With bare keys the test could not see that the code reaches the user.
    TxtMgr::SetTable({{"Popup_Title_Server_Err", "오류"},
                      {"Popup_Not_Enough_Energy", "에너지가 부족합니다."},
                      {"Popup_Not_Enough_Coin", "코인이 부족합니다."},
                      {"Popup_Desc_Server_Err", "서버 오류가 발생했습니다. ({0})"}});
    EnterStateA(host);
    GameManager& gm = host.host();
    GameState::AbstractGameState* sender = gm.CurrentState();
    // The cover is raised first, so that its absence after the call is the work of
    // HandleCommonError and not just the starting condition.
    gm.ShowLoadingUI(true, true);
    ASSERT_TRUE(LoadingCoverBlocks(host));

    gm.HandleCommonError(c.code);
    // Checked before any frame runs: the cover has to be gone when the call returns, not once the
    // next screen has loaded.
    EXPECT_FALSE(LoadingCoverBlocks(host));
    EXPECT_FALSE(gm.OnLoading());
    ASSERT_TRUE(host.Settle());

    if (c.opensCoinShop) {
      auto* shop = gm.GetCurrent<GameState::StateShopCoins>();
      ASSERT_NE(shop, nullptr);
      auto* param = dynamic_cast<ShopCoinsStateParam*>(shop->StateParam.get());
      ASSERT_NE(param, nullptr);
      EXPECT_EQ(param->tweenDir, UI::ETweenDirection::Right_Left);
      // The parameter refers to the sender weakly, so it is locked before the comparison. The
      // sender is still alive because the shop was opened over it, as the Parent check that
      // follows confirms.
      EXPECT_EQ(param->senderState.lock().get(), sender);
      EXPECT_EQ(shop->Parent.get(), sender);
      EXPECT_FALSE(gm.IsAnyPopupActive());
      continue;
    }
    // The message codes leave the user on the screen where the error happened.
    EXPECT_EQ(gm.CurrentState(), sender);
    auto* popup = gm.GetUILoaded<UI::UI_Popup_Common_A>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(popup->Title()->text, "오류");
    EXPECT_EQ(popup->TxtContents()->text, c.text);
    EXPECT_EQ(popup->buttonType, ePopupBtnType::Confirm);
  }
}

// ---- adult-content gate --------------------------------------------------------------------

TEST(GameManagerAdultContentTest, GateAnswersAndExplainsARefusal) {
  // The defaults let rows that open no popup stop after the fifth value. A null contents means
  // that no popup may appear, and yes and no are set just for the two-button form.
  struct Case {
    const char* name;
    bool isAdult;
    std::optional<int> signedInMinor;  // nullopt: nobody signed in
    const char* owner;
    bool allowed;
    const char* contents = nullptr;
    ePopupBtnType buttons = ePopupBtnType::Confirm;
    const char* yes = nullptr;
    const char* no = nullptr;
  };
  // The rows follow the order in which access can be granted: content that is not adult, then the
  // user's own content, then a verified adult. A minor named "루멘" may open content owned by "루멘"
  // but not by "남". The refusals differ in their text and in what the yes button offers: nothing
  // for a minor, verification for an unverified user, sign-in for a signed-out one.
  const Case cases[] = {
      {"content for everyone, signed out", false, std::nullopt, "남", true},
      {"content for everyone, minor", false, 1, "남", true},
      {"own adult content of a minor", true, 1, "루멘", true},
      {"verified adult", true, 2, "남", true},
      {"minor", true, 1, "남", false, "Popup_Alert_Adult_0"},
      {"not verified yet", true, 0, "남", false, "Popup_Alert_Adult_1", ePopupBtnType::YesOrNo, "Btn_Pass",
       "Popup_cancel"},
      {"signed out", true, std::nullopt, "남", false, "Popup_Alert_Adult_2", ePopupBtnType::YesOrNo, "Btn_Login",
       "Popup_cancel"},
      // Signed out, the empty nickname of the stored record is nobody's.
      {"signed out, owner without a name", true, std::nullopt, "", false, "Popup_Alert_Adult_2", ePopupBtnType::YesOrNo,
       "Btn_Login", "Popup_cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host(ScreensOn());
    GameManager& gm = host.host();
    // Without a value no user is signed in at all, which is a different case from a signed-in user
    // with minor 0.
    if (c.signedInMinor) SignIn(gm, *c.signedInMinor);

    EXPECT_EQ(gm.IsAllowAdultContents(c.isAdult, c.owner), c.allowed);
    if (!c.contents) {
      EXPECT_FALSE(gm.IsAnyPopupActive());
      continue;
    }
    // No frames run between the gate's answer and this lookup, so the popup must already be loaded
    // when the refusal is returned.
    auto* popup = gm.GetUILoaded<UI::UI_Popup_Common_A>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    // This test sets no text table, and the expected title, contents and labels are the text keys
    // themselves.
    EXPECT_EQ(popup->Title()->text, "Popup_Alert_Adult");
    EXPECT_EQ(popup->TxtContents()->text, c.contents);
    EXPECT_EQ(popup->buttonType, c.buttons);
    if (c.yes) {
      EXPECT_EQ(popup->txtYes->text, c.yes);
      EXPECT_EQ(popup->txtNo->text, c.no);
    }
  }
}

// The verification page answers with this result record, and "userinfo" with a verified user.
constexpr const char* kPassPageResult = R"({"err":0,"msg":""})";
// The two raw literals join into one JSON object, so the comma at the end of the first belongs to
// the data. Its coin_user of 50 differs from the 1234 of the reward reply, which lets a test tell
// where a balance came from.
constexpr const char* kVerifiedUserInfo =
    R"({"nick_nm":"루멘","user_key":1,"lv":1,"exp":0,"coin_user":50,"energy_user":0,"minor":0,"di":"di-1",)"
    R"("parental_chk":0})";

// Must run before the yes button is tapped, since the web view opened by that tap comes from the
// factory held by World. The answer is tied to the script text: a script containing the given
// selector receives the result record.
std::shared_ptr<platform::ScriptedWebViewFactory> AnsweringVerificationPage(GameManager& gm) {
  auto factory = std::make_shared<platform::ScriptedWebViewFactory>();
  factory->AnswerScripts("querySelector('pre')", {kPassPageResult});
  gm.CurrentWorld()->SetWebViewFactory(factory);
  return factory;
}

// Holds a signed-in, unverified user, the one case in which the refusal popup's yes button starts
// the verification. The user record is answered here; each test adds the replies for the steps it
// is about.
class GameManagerVerificationTest : public ::testing::Test {
 protected:
  // The host is built in the initializer list because gm(), used by each line of the body, goes
  // through it.
  GameManagerVerificationTest() : host_(ScreensOn()) {
    SignIn(gm(), 0);
    factory_ = AnsweringVerificationPage(gm());
    host_.backend().Answer("userinfo", 200, kVerifiedUserInfo);
  }
  GameManager& gm() { return host_.host(); }
  // The gate has to refuse first, because the refusal opens the popup whose button is tapped.
  void AskAndChoose(const char* button) {
    ASSERT_FALSE(gm().IsAllowAdultContents(true, "남"));
    // The button is reached by its scene path, so renaming or moving an object in that popup
    // breaks the tap. Any result but Clicked ends the helper before frames run.
    ASSERT_EQ(host_.Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/" + std::string(button)),
              platform::TapResult::Clicked);
    host_.RunFrames(5);
  }
  // Gives the form of the first request to the path, so tests check the number of requests
  // separately. When none was sent the empty optional compares unequal to any form, and the
  // expectation fails instead of crashing.
  std::optional<std::vector<std::pair<std::string, std::string>>> FormOf(const std::string& path) {
    for (const auto& s : host_.backend().sent())
      if (s.path == path) return s.form;
    return std::nullopt;
  }
  TestHost host_;
  std::shared_ptr<platform::ScriptedWebViewFactory> factory_;
};

// The whole chain in order: getpassurl gives the page address, the page's result is read by
// script, userinfo confirms it, and rewardcoin brings the new balance and the closing notice.
TEST_F(GameManagerVerificationTest, VerifyingCreditsTheRewardCoinsAndSaysSo) {
  host_.backend().Answer("getpassurl", 200, R"({"result":{"err":0},"pass_url":"https://pass.example/1"})");
  host_.backend().Answer("rewardcoin", 200, R"({"result":{"err":0},"coin":1234})");
  AskAndChoose("BtnYes");
  // This waits until the reward request has been sent, not until its reply has been handled; the
  // extra frames after it give the reply time to take effect.
  ASSERT_TRUE(host_.RunUntil([&] { return host_.backend().CountSent("rewardcoin") > 0; }, 5));
  host_.RunFrames(3);

  ASSERT_EQ(host_.backend().CountSent("getpassurl"), 1u);
  // The complete form is compared, so an additional or missing field fails as well as a wrong
  // value.
  EXPECT_EQ(FormOf("getpassurl"), (std::vector<std::pair<std::string, std::string>>{{"mode", "1"}}));
  EXPECT_EQ(host_.backend().CountSent("userinfo"), 1u) << "the verification is confirmed by the user record";
  ASSERT_EQ(host_.backend().CountSent("rewardcoin"), 1u);
  EXPECT_EQ(FormOf("rewardcoin"), (std::vector<std::pair<std::string, std::string>>{{"coin_key", "7"}}));
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Webview>(), nullptr) << "the host closes the popup web view";
  // The reply's coin is the new balance and not an amount to add: 1234 is expected, not 50 + 1234
  // = 1284.
  EXPECT_EQ(gm().CurrentWorld()->Coin(), 1234);
  auto* done = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(done->gameObject().activeInHierarchy());
  EXPECT_EQ(done->TxtContents()->text, "Alert_PersonalVerify_Complete");
  EXPECT_EQ(done->buttonType, ePopupBtnType::Confirm);
}

TEST_F(GameManagerVerificationTest, FailedVerificationOrRewardChangesNothing) {
  // rewardRequests tells how far the chain gets: 0 when it stops before the reward is asked for, 1
  // when the reward is asked for but not granted.
  struct Case {
    const char* name;
    int passStatus;
    const char* passBody;
    const char* userInfo;
    int rewardStatus;
    const char* rewardBody;
    size_t rewardRequests;
  };
  constexpr const char* kPage = R"({"result":{"err":0},"pass_url":"https://pass.example/1"})";
  constexpr const char* kUnverified = R"({"nick_nm":"루멘","coin_user":50,"di":""})";
  // Status 200 alone is not success, as the err inside the body decides too. The refused reward
  // carries a coin of 1234 together with err 12, and that number must not reach the balance.
  const Case cases[] = {
      {"verification page refused", 200, R"({"result":{"err":3}})", kVerifiedUserInfo, 200,
       R"({"result":{"err":0},"coin":1234})", 0},
      {"verification page unreachable", 503, "", kVerifiedUserInfo, 200, R"({"result":{"err":0},"coin":1234})", 0},
      {"the user is not verified", 200, kPage, kUnverified, 200, R"({"result":{"err":0},"coin":1234})", 0},
      {"reward refused", 200, kPage, kVerifiedUserInfo, 200, R"({"result":{"err":12},"coin":1234})", 1},
      {"reward request fails", 200, kPage, kVerifiedUserInfo, 500, "", 1},
      {"reward reply unreadable", 200, kPage, kVerifiedUserInfo, 200, "<html>", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row has its own host, since scripted answers, sent requests and the balance belong to
    // the host and would mix between rows.
    TestHost host(ScreensOn());
    GameManager& gm = host.host();
    SignIn(gm, 0);
    // The same 50 as coin_user in the user records, so loading a record cannot be mistaken for a
    // changed balance.
    gm.CurrentWorld()->SetCoin(50);
    AnsweringVerificationPage(gm);
    host.backend().Answer("getpassurl", c.passStatus, c.passBody);
    host.backend().Answer("userinfo", 200, c.userInfo);
    // Answered even in rows that expect no reward request. A count of 0 then shows that the chain
    // stopped by itself, not that a reply was lacking.
    host.backend().Answer("rewardcoin", c.rewardStatus, c.rewardBody);
    ASSERT_FALSE(gm.IsAllowAdultContents(true, "남"));
    ASSERT_EQ(host.Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnYes"), platform::TapResult::Clicked);
    // A fixed number of frames, because a row in which nothing should happen has no event to wait
    // for.
    host.RunFrames(30);
    EXPECT_EQ(host.backend().CountSent("rewardcoin"), c.rewardRequests);
    EXPECT_EQ(gm.CurrentWorld()->Coin(), 50);
    // The notice may be absent, hidden or showing something else. Just an active one with the
    // completion text counts as a failure, so error messages remain allowed.
    auto* notice = gm.GetUILoaded<UI::UI_Popup_Common_AB>();
    EXPECT_FALSE(notice && notice->gameObject().activeInHierarchy() &&
                 notice->TxtContents()->text == "Alert_PersonalVerify_Complete");
  }
}

// No request of any kind may go out, not merely no getpassurl. That also depends on the fixture's
// sign-in sending nothing to the backend.
TEST_F(GameManagerVerificationTest, DecliningStartsNoVerification) {
  host_.backend().Answer("getpassurl", 200, R"({"result":{"err":0}})");
  AskAndChoose("BtnNo");
  EXPECT_TRUE(host_.backend().sent().empty());
  EXPECT_FALSE(gm().IsAnyPopupActive());
}

// Uses a host of its own and not the verification fixture, which signs a user in.
TEST(GameManagerAdultContentSignInTest, SignedOutYesOpensTheSignInScreenOverTheCurrentOne) {
  TestHost host(ScreensOn());
  EnterStateA(host);
  GameManager& gm = host.host();
  GameState::AbstractGameState* current = gm.CurrentState();
  ASSERT_FALSE(gm.IsAllowAdultContents(true, "남"));
  ASSERT_EQ(host.Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnYes"), platform::TapResult::Clicked);
  // The tap merely starts the change to the sign-in screen, so it has to finish before the current
  // state is read.
  ASSERT_TRUE(host.Settle());
  auto* login = gm.GetCurrent<GameState::StateLogin>();
  ASSERT_NE(login, nullptr);
  // Sign-in lies over the screen the user came from, and both the parent link and the parameter
  // lead back to it.
  EXPECT_EQ(login->Parent.get(), current);
  auto* param = dynamic_cast<LoadStateParam*>(login->StateParam.get());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->senderState.lock().get(), current);
}

// ---- promotions ----------------------------------------------------------------------------

platform::text::LocalDateTime Day(int year, int month, int day) {
  platform::text::LocalDateTime d;
  d.year = year;
  d.month = month;
  d.day = day;
  return d;
}

// The key links a promotion to its stored check, and shown is the flag HasPromotions may clear.
// Other fields keep their defaults.
Promotion Promo(int key, bool shown) {
  Promotion p;
  p.key = key;
  p.is_show = shown;
  return p;
}

TEST(GameManagerPromotionTest, DayChecksHideTodaysPromotionsAndDropOlderRecords) {
  // One call has three results to check: the answer, the is_show flags in the order of the
  // promotions, and the text written back to the preferences.
  struct Case {
    const char* name;
    platform::text::LocalDateTime today;
    const char* stored;  // null: nothing stored yet
    std::vector<Promotion> promotions;
    bool anyShown;
    std::vector<bool> shownAfter;
    const char* written;
  };
  // Old records are dropped just for promotions that are currently shown. On the 26th, a record of
  // key 1 with day 25 goes and the promotion shows, while a record with day 26 stays and hides it.
  // Key 3 with day 20 stays because no promotion in that row has key 3, and a promotion with
  // is_show false leaves its own old record alone.
  const Case cases[] = {
      {"checked today",
       Day(2026, 12, 26),
       R"({"datas":[{"key":1,"day":26}]})",
       {Promo(1, true)},
       false,
       {false},
       R"({"datas":[{"key":1,"day":26}]})"},
      {"checked another day",
       Day(2026, 12, 26),
       R"({"datas":[{"key":1,"day":25}]})",
       {Promo(1, true)},
       true,
       {true},
       R"({"datas":[]})"},
      // Only the day of the month is compared.
      {"checked on the same day of an earlier month",
       Day(2027, 1, 5),
       R"({"datas":[{"key":1,"day":5}]})",
       {Promo(1, true)},
       false,
       {false},
       R"({"datas":[{"key":1,"day":5}]})"},
      {"checked the day after",
       Day(2027, 1, 6),
       R"({"datas":[{"key":1,"day":5}]})",
       {Promo(1, true)},
       true,
       {true},
       R"({"datas":[]})"},
      {"only the checked one hides",
       Day(2026, 12, 26),
       R"({"datas":[{"key":1,"day":26},{"key":3,"day":20}]})",
       {Promo(1, true), Promo(2, true)},
       true,
       {false, true},
       R"({"datas":[{"key":1,"day":26},{"key":3,"day":20}]})"},
      {"today's record stays, older ones of the key go",
       Day(2026, 12, 26),
       R"({"datas":[{"key":1,"day":20},{"key":1,"day":26},{"key":1,"day":25}]})",
       {Promo(1, true)},
       false,
       {false},
       R"({"datas":[{"key":1,"day":26}]})"},
      {"records of a promotion not shown are kept",
       Day(2026, 12, 26),
       R"({"datas":[{"key":1,"day":20}]})",
       {Promo(1, false)},
       false,
       {false},
       R"({"datas":[{"key":1,"day":20}]})"},
      {"nothing stored", Day(2026, 12, 26), nullptr, {Promo(1, true)}, true, {true}, R"({"datas":[]})"},
      {"no promotions", Day(2026, 12, 26), nullptr, {}, false, {}, R"({"datas":[]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host(ScreensOn());
    // The date has to be in place before HasPromotions compares it with the stored days.
    host.SetToday(c.today);
    GameManager& gm = host.host();
    auto& prefs = host.runtime().prefs();
    // Writing after the host is built still works, because the list is read when HasPromotions is
    // called.
    if (c.stored) prefs.SetString(GameManager::SAVE_KEY, c.stored);
    gm.GetContentsConfig()->promotions.data = c.promotions;

    // More than a query: the call clears is_show on promotions checked today and rewrites the
    // preference. The checks below read those effects, so it is made once per row.
    EXPECT_EQ(gm.HasPromotions(), c.anyShown);
    std::vector<bool> shown;
    for (const auto& p : gm.GetContentsConfig()->promotions.data) shown.push_back(p.is_show);
    EXPECT_EQ(shown, c.shownAfter);
    // The list is written back even when nothing was stored, which gives an empty datas array.
    EXPECT_EQ(prefs.GetString(GameManager::SAVE_KEY), c.written);
  }
}

TEST(GameManagerPromotionTest, DamagedCheckListIsLoggedAndTheListInMemoryIsKept) {
  // The texts break the list at different depths: no JSON, the wrong outer type, the wrong type
  // for datas, a key that is text or absent, and numbers beyond int. 4294967297 is 2^32 + 1, which
  // would wrap to a believable day 1 if it were cut to 32 bits.
  const char* damaged[] = {
      "{not json",
      "",
      R"([{"key":1,"day":26}])",
      R"({"datas":5})",
      R"({"datas":{"a":{"key":1,"day":26}}})",
      R"({"datas":[{"key":"1","day":26}]})",
      R"({"datas":[{"day":26}]})",
      R"({"datas":[{"key":1e20,"day":26}]})",
      R"({"datas":[{"key":1,"day":4294967297}]})",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    TestHost host(ScreensOn());
    GameManager& gm = host.host();
    auto& prefs = host.runtime().prefs();
    // No date is set in this test; the records with day 26 count as today's on the host's default
    // date.
    gm.GetContentsConfig()->promotions.data = {Promo(1, true), Promo(2, true)};
    // A readable list goes through first, so the manager holds a record of key 1 in memory for the
    // second call to fall back on.
    prefs.SetString(GameManager::SAVE_KEY, R"({"datas":[{"key":1,"day":26}]})");
    ASSERT_TRUE(gm.HasPromotions());  // 1 hidden today, 2 shown

    // The first call cleared is_show on promotion 1. Starting again with true makes the later
    // false the result of the second call.
    gm.GetContentsConfig()->promotions.data = {Promo(1, true)};
    prefs.SetString(GameManager::SAVE_KEY, text);
    // Cleared so that the error found below can come from the second call alone.
    host.log().Clear();
    // The damaged text is ignored and the remembered record still hides promotion 1.
    EXPECT_FALSE(gm.HasPromotions());
    EXPECT_TRUE(host.log().ContainsError("Promotion Error: "));
    EXPECT_FALSE(gm.GetContentsConfig()->promotions.data[0].is_show);
    // The list in memory replaces the damaged text, so the next start finds something readable.
    EXPECT_EQ(prefs.GetString(GameManager::SAVE_KEY), R"({"datas":[{"key":1,"day":26}]})");
  }
}

// Here no good list was read earlier, so the list in memory is empty: the promotion stays shown
// and an empty list is written over the number.
TEST(GameManagerPromotionTest, ACheckStoredAsANumberCountsAsDamaged) {
  TestHost host(ScreensOn());
  GameManager& gm = host.host();
  gm.GetContentsConfig()->promotions.data = {Promo(1, true)};
  host.runtime().prefs().SetInt(GameManager::SAVE_KEY, 26);
  EXPECT_TRUE(gm.HasPromotions());
  EXPECT_TRUE(host.log().ContainsError("Promotion Error: "));
  EXPECT_EQ(host.runtime().prefs().GetString(GameManager::SAVE_KEY), R"({"datas":[]})");
}

// ---- display at start-up -------------------------------------------------------------------

platform::DeviceProfile Screen(int w, int h) {
  // Sets just the size in pixels, the one property the ratio test varies.
  platform::DeviceProfile d;
  d.screenWidth = w;
  d.screenHeight = h;
  return d;
}

TEST(GameManagerDisplayTest, CanvasMatchesHeightOnlyAboveTheRatioLimit) {
  struct Case {
    int width, height;
    float match;
  };
  // The ratio is width divided by height and the limit itself is excluded: 1400 / 2000 = 0.7 keeps
  // matching the width, while 1440 / 2000 = 0.72 matches the height.
  const Case cases[] = {
      {1080, 2400, 0},  // 0.45: a phone
      {1600, 2000, 1},  // 0.8: a tablet
      {1400, 2000, 0},  // exactly 0.7 still matches the width
      {1440, 2000, 1},  // 0.72
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    TestHost host(ScreensOn(Screen(c.width, c.height)));
    GameManager& gm = host.host();
    ASSERT_NE(gm.UICanvasScaler(), nullptr);
    EXPECT_EQ(gm.UICanvasScaler()->matchWidthOrHeight, c.match);
    // The matched side of the canvas has the reference length and the other follows the screen. At
    // 1600x2000 the height is matched, so the canvas is 1920 high and 1600 x 1920 / 2000 = 1536
    // wide.
    const platform::Rect canvas = gm.CanvasRectTransform().rect();
    if (c.match == 0)
      EXPECT_FLOAT_EQ(canvas.width, MainScene::kReferenceWidth);
    else
      EXPECT_FLOAT_EQ(canvas.height, MainScene::kReferenceHeight);
  }
}

TEST(GameManagerDisplayTest, NavigationBarIsMeasuredInCanvasUnitsAndOffsetsThePanelsWhenSwitchedOn) {
  // The measured height does not depend on the preference; the reported one is 0 while the switch
  // is off. The panels follow the reported value.
  struct Case {
    const char* name;
    int nativeH, barPx, pref;
    float measured;  // reference height 1920 x bar / native height
    float reported;  // AndroidNavigationBarHeight()
    const char* logged;
  };
  // 1920 x 126 / 2400 = 100.8, and 1920 x 150 / 2000 = 144. A native height of 0 or less cannot
  // serve as divisor: it is logged and the bar counts as 0.
  const Case cases[] = {
      {"switch on", 2400, 126, 1, 100.8f, 100.8f, nullptr},
      {"switch off", 2400, 126, 0, 100.8f, 0, nullptr},
      {"another screen", 2000, 150, 1, 144, 144, nullptr},
      {"no native height", 0, 126, 1, 0, 0, "invalid nativeH!:0"},
      {"negative native height", -3, 126, 1, 0, 0, "invalid nativeH!:-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::DeviceProfile device;
    device.nativeScreenHeightPx = c.nativeH;
    device.navigationBarPx = c.barPx;
    // The preference is preset because the offset is applied during start-up; nothing is called
    // between building the host and the checks.
    TestHost host(
        ScreensOn(device, [&](platform::PreferenceStore& p) { p.SetInt(GameManager::kNaviBarPrefKey, c.pref); }));
    GameManager& gm = host.host();
    EXPECT_FLOAT_EQ(gm.androidNavigationBarHeight(), c.measured);
    EXPECT_FLOAT_EQ(gm.AndroidNavigationBarHeight(), c.reported);
    EXPECT_FLOAT_EQ(host.Find("UICanvas/PagePanel")->transform().offsetMin().y, c.reported);
    EXPECT_FLOAT_EQ(host.Find("UICanvas/PopupPanel")->transform().offsetMin().y, c.reported);
    // Just the page and popup panels make room for the bar; these two keep their bottom at 0.
    EXPECT_FLOAT_EQ(host.Find("UICanvas/ContentsPanel")->transform().offsetMin().y, 0);
    EXPECT_FLOAT_EQ(host.Find("UICanvas/TopPanel")->transform().offsetMin().y, 0);
    if (c.logged)
      EXPECT_TRUE(host.log().ContainsError(c.logged));
    else
      EXPECT_FALSE(host.log().ContainsError("invalid nativeH!"));
  }
}

TEST(GameManagerDisplayTest, BottomOffsetFollowsTheSwitchAndNeedsAMeasuredBar) {
  struct Case {
    const char* name;
    int nativeH;
    bool isActive;
    float bottomAfter;  // the page and popup panels start with a bottom of 40
  };
  // Switching off sets the bottom to 0 with or without a bar. Switching on needs a measured
  // height, and without one the panels keep the 40 they had.
  const Case cases[] = {
      {"on with a bar", 2400, true, 100.8f},
      {"off with a bar", 2400, false, 0},
      {"on without a bar leaves the panels", 0, true, 40},
      {"off without a bar", 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::DeviceProfile device;
    device.nativeScreenHeightPx = c.nativeH;
    TestHost host(ScreensOn(device));
    GameManager& gm = host.host();
    platform::RectTransform& page = host.Find("UICanvas/PagePanel")->transform();
    platform::RectTransform& popup = host.Find("UICanvas/PopupPanel")->transform();
    // 40 is neither 0 nor 100.8, so a panel left alone can be told from one that was set.
    page.SetOffsetMin({0, 40});
    popup.SetOffsetMin({0, 40});
    // A copy taken just before the call, used to show that the bottom offset leaves the top edge
    // alone.
    const platform::Vector2 pageTop = page.offsetMax();

    gm.ApplyBottomOffset(c.isActive);
    EXPECT_FLOAT_EQ(page.offsetMin().y, c.bottomAfter);
    EXPECT_FLOAT_EQ(popup.offsetMin().y, c.bottomAfter);
    EXPECT_FLOAT_EQ(page.offsetMin().x, 0);
    EXPECT_EQ(page.offsetMax(), pageTop);
  }
}

// Nothing is called after construction, so all the values checked here are results of start-up
// itself.
TEST(GameManagerDisplayTest, StartUpPreparesTheDeviceAndReadsTheInflowRoute) {
  platform::DeviceProfile device;
  device.memoryMB = 4096;
  TestHost host(ScreensOn(
      device, [](platform::PreferenceStore& p) { p.SetString(GameManager::kInflowRoutePrefKey, "kakao_ad"); }));
  GameManager& gm = host.host();
  platform::LocalDevice& d = host.device();
  EXPECT_TRUE(d.runInBackground);
  EXPECT_TRUE(d.neverSleep);
  EXPECT_FALSE(d.vSync);
  EXPECT_EQ(d.targetFrameRate, 120);
  EXPECT_FALSE(d.multiTouch);
  EXPECT_EQ(gm.InflowRoute(), "kakao_ad");
  EXPECT_EQ(GameManager::Instance(), &gm);
  ASSERT_NE(gm.CurrentWorld(), nullptr);
  // Both sides are pointers to the same facet type. Inside one object a facet may have another
  // address than the object, so comparing them through unrelated types would not do.
  EXPECT_EQ(gm.GetWorld<IWorldUser>(), static_cast<IWorldUser*>(gm.CurrentWorld()));
  EXPECT_NE(host.Find("AttributionService"), nullptr);
  EXPECT_EQ(gm.CurrentStateId(), EGameState::Init);
}

TEST(GameManagerDisplayTest, LowMemoryBelow6144MB) {
  struct Case {
    int memoryMB;
    bool low;
  };
  // The limit of 6 x 1024 = 6144 MB does not count as low; 6143 and 6144 test both sides of it.
  const Case cases[] = {{6143, true}, {6144, false}, {3072, true}, {12288, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memoryMB);
    platform::DeviceProfile device;
    device.memoryMB = c.memoryMB;
    TestHost host(ScreensOn(device));
    EXPECT_EQ(host.host().IsLowRAM(), c.low);
  }
}

// ---- costs and pictures --------------------------------------------------------------------

TEST(GameManagerCostTest, AIImageCostComesFromTheContentsConfiguration) {
  TestHost host(ScreensOn());
  GameManager& gm = host.host();
  // A reference into the manager's own configuration, so the prices set here are the ones
  // GetAIimageCost reads.
  auto& config = gm.GetContentsConfig()->config;
  config.ai_image_cost = 10;
  config.ai_image_cost_retry = 7;
  config.ai_image_cost_free = 20;
  config.ai_image_cost_retry_free = 15;
  struct Case {
    bool freePrompt, retry;
    int cost;
  };
  // All four combinations of the two flags, each with a different price, so swapped flags or
  // fields would show.
  const Case cases[] = {{false, false, 10}, {false, true, 7}, {true, false, 20}, {true, true, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "free " << c.freePrompt << " retry " << c.retry);
    EXPECT_EQ(gm.GetAIimageCost(c.freePrompt, c.retry), c.cost);
  }
}

std::string NameOf(const std::shared_ptr<platform::Sprite>& s) { return s ? s->name : "<none>"; }

class GameManagerPictureTest : public ::testing::Test {
 protected:
  GameManagerPictureTest() : host_(ScreensOn()) {}
  GameManager& gm() { return host_.host(); }
  TestHost host_;
};

TEST_F(GameManagerPictureTest, GradeBadgesByLevel) {
  struct Case {
    int level;
    const char* user;
    const char* world;
  };
  // User badges step every ten levels and stop at 11: level 57 gives 57 / 10 + 1 = 6, and 250
  // still gives 11. World badges carry the start of the ten, so 57 gives world_lv50 and 1 to 9
  // give world_lv1. Outside 1 to 100 there is no world badge.
  const Case cases[] = {
      {0, "userlevel_1", "<none>"},         {1, "userlevel_1", "world_lv1"},   {9, "userlevel_1", "world_lv1"},
      {10, "userlevel_2", "world_lv10"},    {57, "userlevel_6", "world_lv50"}, {99, "userlevel_10", "world_lv90"},
      {100, "userlevel_11", "world_lv100"}, {101, "userlevel_11", "<none>"},   {109, "userlevel_11", "<none>"},
      {110, "userlevel_11", "<none>"},      {250, "userlevel_11", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(NameOf(gm().GetUserGradeSprite(c.level)), c.user);
    EXPECT_EQ(NameOf(gm().GetWorldGradeSprite(c.level)), c.world);
  }
}

TEST_F(GameManagerPictureTest, RankMedalsAndRowColours) {
  struct Case {
    int rank;
    const char* medal;
    platform::Color colour;
  };
  // Ranks 1 to 3 have their own medal and tint. Any other rank tested, 0 included, falls back to
  // the common medal and white. The tints are byte values divided by 255.f, and the alpha is 0.8
  // throughout.
  const Case cases[] = {
      {1, "image_user_gold", {255 / 255.f, 220 / 255.f, 132 / 255.f, 0.8f}},
      {2, "image_user_silver", {192 / 255.f, 198 / 255.f, 211 / 255.f, 0.8f}},
      {3, "image_user_bronze", {240 / 255.f, 135 / 255.f, 69 / 255.f, 0.8f}},
      {4, "image_user_after", {1, 1, 1, 0.8f}},
      {0, "image_user_after", {1, 1, 1, 0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    EXPECT_EQ(NameOf(gm().GetUserRankSprite(c.rank)), c.medal);
    const platform::Color got = gm().GetRankBgColor(c.rank);
    EXPECT_FLOAT_EQ(got.r, c.colour.r);
    EXPECT_FLOAT_EQ(got.g, c.colour.g);
    EXPECT_FLOAT_EQ(got.b, c.colour.b);
    EXPECT_FLOAT_EQ(got.a, c.colour.a);
  }
}

}  // namespace
