// The session facet of World under the real REST client and a scripted backend: sign-in by
// nickname and by social account, sign-out, account deletion, the stored record and HandleExp.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "content/config/user_prefs_store.h"
#include "content/tables/data_manager.h"
#include "net/http_connector.h"
#include "net/messages/account_messages.h"
#include "net/messages/default_ack.h"
#include "net/messages/service_messages.h"
#include "platform/device/attribution.h"
#include "platform/device/key_store.h"
#include "platform/device/push_messaging.h"
#include "platform/device/user_report_service.h"
#include "platform/prefs/preference_store.h"
#include "platform/tables/table_writer.h"
#include "services/agents/firebase_agent.h"
#include "services/world/globals.h"
#include "services/world/world.h"
#include "testing/signed_in_user.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;

constexpr const char* kSignInReply =
    R"({"result":{"err":0,"msg":""},"user_key":10001,"access_token":"tok-new","nick_nm":"서버닉네임","writerchk":1,)"
    R"("profile_url":"profile/10001.png","image_url":"http://img.test/","lv":3,"exp":120,"coin_user":50,)"
    R"("energy_user":9,"minor":2,"di":"di-1","parental_chk":1,"sns_type":2})";
constexpr const char* kOkReply = R"({"result":{"err":0,"msg":"success"}})";

std::string Refusal(int err, const std::string& msg) {
  return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":")" + msg + R"("}})";
}

class WorldSessionTest : public testing::Test {
 protected:
  // Tests give the push agent a device token when they want one.
  WorldSessionTest() {
    static_cast<platform::LocalPushMessaging&>(agent().push()).holdToken = true;
    agent().Token.clear();
  }
  ~WorldSessionTest() override { DataManager::Instance().ClearAll(); }

  World& world() { return *host_.host().CurrentWorld(); }
  testhost::ScriptedTransport& backend() { return host_.backend(); }
  platform::PreferenceStore& prefs() { return host_.runtime().prefs(); }
  std::vector<std::string> Sent() {
    std::vector<std::string> paths;
    for (const auto& s : backend().sent()) paths.push_back(s.path);
    return paths;
  }
  std::optional<std::string> Field(const std::string& path, const std::string& name) {
    for (const auto& s : backend().sent())
      if (s.path == path)
        for (const auto& [k, v] : s.form)
          if (k == name) return v;
    return std::nullopt;
  }
  // The record as the next start would read it.
  std::optional<UserPrefs> StoredRecord() {
    platform::FileKeyStore keys(host_.runtime().persistentDataPath());
    return UserPrefsStore(prefs(), keys).Load();
  }
  void SignIn(const std::string& nickName, const std::string& token) {
    testhost::SignInUser(host_.host(), nickName, token);
    world().SaveUserInfoPrefs();
    world().SetCoin(50);
    world().SetEnergy(9);
    world().SetExp(120);
  }
  // A report of that summary, as a server exception, is waiting or was sent.
  bool Reported(const std::string& summary) {
    host_.RunFrames(3);
    for (const auto& r : host_.host().userReports())
      if (r.summary == summary && r.category == eUserReportCategory::ServerException) return true;
    auto* service = dynamic_cast<platform::LocalUserReportService*>(host_.host().userReportQueue().service());
    if (!service) return false;
    const std::pair<std::string, std::string> category{"Category", "ServerException"};
    for (const auto& s : service->sent)
      if (s.report.summary == summary &&
          std::find(s.report.fields.begin(), s.report.fields.end(), category) != s.report.fields.end())
        return true;
    return false;
  }
  FirebaseAgent& agent() { return FirebaseAgent::Instance(); }

  TestHost host_;
};

TEST_F(WorldSessionTest, LoginFillsTheSessionKeepsTheGivenNicknameAndStoresIt) {
  backend().Answer("login", 200, kSignInReply);
  backend().Answer("newnoti", 200, R"({"result":{"err":0,"msg":""},"new_notif":true})");
  std::vector<int> coins;
  world().ObservableCoin().Subscribe(world().lifetime(), [&](const int& c) { coins.push_back(c); });
  std::optional<int> result;
  size_t queuedAtCallback = 0;
  std::optional<bool> newNotice;
  platform::Lifetime listening;
  agent().ObservableNewNotice().Subscribe(listening, [&](bool isNew) { newNotice = isNew; });

  world().Login("닉네임", [&](int r) {
    result = r;
    queuedAtCallback = HttpConnector::Instance().QueueLength();
  });
  ASSERT_TRUE(host_.RunUntil([&] { return newNotice.has_value(); }, 5));

  EXPECT_EQ(result, 0);
  EXPECT_GE(queuedAtCallback, 2u) << "the follow-up requests are queued before the caller hears";
  const UserPrefs& user = *world().User();
  EXPECT_EQ(user.nickName, "닉네임") << "the nickname given, not the reply's";
  EXPECT_EQ(user.token, "tok-new");
  EXPECT_EQ(user.user_key, 10001);
  EXPECT_EQ(user.sns_type, 2) << "the reply's sign-in kind";
  EXPECT_EQ(user.level, 3);
  EXPECT_EQ(user.exp, 0) << "the live experience is the observable";
  EXPECT_EQ(user.writerType, eWriterType::Normal);
  EXPECT_EQ(user.profileUrl, "profile/10001.png");
  EXPECT_EQ(user.di, "di-1");
  EXPECT_EQ(user.minor, 2);
  EXPECT_EQ(user.parental_chk, 1);
  EXPECT_EQ(world().Coin(), 50);
  EXPECT_EQ(world().Energy(), 9);
  EXPECT_EQ(world().Exp(), 120);
  EXPECT_EQ(coins, (std::vector<int>{0, 50}));
  EXPECT_EQ(Common::Globals::ImageUrl(), "http://img.test/");
  EXPECT_TRUE(world().HasToken());
  EXPECT_EQ(*newNotice, true);

  EXPECT_EQ(Sent(), (std::vector<std::string>{"login", "newnoti"})) << "no device token, no registration";
  EXPECT_EQ(Field("login", "nick_nm"), "닉네임");
  std::optional<UserPrefs> stored = StoredRecord();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->token, "tok-new");
  EXPECT_EQ(stored->nickName, "닉네임");

  auto& attribution = static_cast<platform::LocalAttribution&>(agent().attribution());
  EXPECT_EQ(attribution.customerUserId, "닉네임");
  ASSERT_EQ(attribution.events.size(), 2u);
  EXPECT_EQ(attribution.events[0].name, "sngLogin");
  EXPECT_TRUE(attribution.events[0].values.empty());
  EXPECT_EQ(attribution.events[1].name, "login");
  EXPECT_EQ(attribution.events[1].Value("user_id"), "닉네임");
}

TEST_F(WorldSessionTest, PushTokenIsRegisteredBeforeTheNoticeCheckAndItsRefusalIsReported) {
  agent().Token = "push-token-1";
  backend().Answer("login", 200, kSignInReply);
  backend().Answer("devicetoken", 200, Refusal(7, "실패"));
  backend().Answer("newnoti", 200, R"({"result":{"err":0,"msg":""},"new_notif":false})");
  world().Login("닉네임", nullptr);
  ASSERT_TRUE(host_.RunUntil([&] { return backend().CountSent("newnoti") == 1; }, 5));
  host_.RunFrames(2);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"login", "devicetoken", "newnoti"}));
  EXPECT_EQ(Field("devicetoken", "device_token"), "push-token-1");
  EXPECT_TRUE(Reported("Login code:[7]"));
}

// What a sign-in by nickname that does not succeed leaves behind: the caller's code and nothing else.
TEST_F(WorldSessionTest, LoginThatDoesNotSucceedChangesNothing) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    int expected;
  };
  const Case cases[] = {
      {"refused", 200, Refusal(5, "가입된 계정이 없습니다."), 5},
      {"server error", 500, "Internal Server Error", IWorldUser::kLoginServerError},
      {"server error with a result", 503, Refusal(77, "점검"), IWorldUser::kLoginServerError},
  };
  for (const Case& c : cases) {
    SignIn("기존", "tok-old");
    world().User()->token.clear();
    backend().Clear();
    backend().Answer("login", c.status, c.body);
    std::optional<int> result;
    world().Login("기존", [&](int r) { result = r; });
    ASSERT_TRUE(host_.RunUntil([&] { return result.has_value(); }, 5)) << c.name;
    host_.RunFrames(2);
    EXPECT_EQ(*result, c.expected) << c.name;
    EXPECT_FALSE(world().HasToken()) << c.name;
    EXPECT_EQ(world().Coin(), 50) << c.name;
    EXPECT_EQ(Sent(), std::vector<std::string>{"login"}) << c.name;
    std::optional<UserPrefs> stored = StoredRecord();
    ASSERT_TRUE(stored.has_value()) << c.name;
    EXPECT_EQ(stored->token, "tok-old") << c.name << ": the stored record is the caller's to keep or drop";
  }
}

TEST_F(WorldSessionTest, SocialLoginStoresTheRepliesNicknameAndTheRequestedKind) {
  struct Case {
    const char* name;
    std::string reply;
    int err;
    std::string handedToken;
    bool signedIn;
  };
  const Case cases[] = {
      {"success", kSignInReply, 0, "tok-new", true},
      {"account without user", Refusal(18, "가입된 계정이 없습니다."), 18, "sns-token", false},
  };
  for (const Case& c : cases) {
    world().SetUser(std::make_shared<UserPrefs>());
    backend().Clear();
    backend().Answer("login2", 200, c.reply);
    backend().Answer("newnoti", 200, kOkReply);
    struct Answer {
      int err;
      std::string msg, snsId, token;
    };
    std::optional<Answer> answer;
    world().SocialLogin(SNS_Type::Naver, "naver-77", "sns-token", 0,
                        [&](int err, const std::string& msg, const std::string& snsId, const std::string& token) {
                          answer = Answer{err, msg, snsId, token};
                        });
    ASSERT_TRUE(host_.RunUntil([&] { return answer.has_value(); }, 5)) << c.name;
    EXPECT_EQ(answer->err, c.err) << c.name;
    EXPECT_EQ(answer->snsId, "naver-77") << c.name;
    EXPECT_EQ(answer->token, c.handedToken) << c.name;
    EXPECT_EQ(world().HasToken(), c.signedIn) << c.name;
    EXPECT_EQ(Field("login2", "snstype"), "2") << c.name;
    EXPECT_EQ(Field("login2", "snsid"), "naver-77") << c.name;
    EXPECT_EQ(Field("login2", "ctype"), "0") << c.name;
    EXPECT_EQ(Field("login2", "snsauth"), TestHost::kTestVerifyKey) << c.name;
    EXPECT_FALSE(Field("login2", "accessToken").has_value()) << c.name << ": the provider's token stays here";
    if (c.signedIn) {
      EXPECT_EQ(world().User()->nickName, "서버닉네임") << c.name;
      EXPECT_EQ(world().User()->sns_type, 2) << c.name << ": the kind asked for, not the reply's";
      EXPECT_EQ(world().SnsTypeAsEnum(), SNS_Type::Naver);
    } else {
      EXPECT_EQ(answer->msg, "가입된 계정이 없습니다.") << c.name;
    }
  }
}

TEST_F(WorldSessionTest, LogoutRemovesThePushTokenWaitsThenClearsEverything) {
  SignIn("닉네임", "tok-old");
  prefs().SetString("fm_notice_code", "3");
  agent().Token = "push-token-1";
  backend().Answer("removedevicetoken", 200, kOkReply);
  backend().Answer("logout", 200, kOkReply);
  std::optional<std::pair<int, std::string>> result;
  world().Logout([&](int err, const std::string& msg) { result = {err, msg}; });
  ASSERT_TRUE(host_.RunUntil([&] { return backend().CountSent("removedevicetoken") == 1; }, 5));
  EXPECT_EQ(Field("removedevicetoken", "device_token"), "push-token-1");
  host_.RunFor(0.1);
  EXPECT_EQ(backend().CountSent("logout"), 0u) << "sign-out waits after removing the token";
  ASSERT_TRUE(host_.RunUntil([&] { return result.has_value(); }, 5));

  EXPECT_EQ(*result, std::make_pair(0, std::string("success")));
  EXPECT_FALSE(prefs().HasKey("fm_notice_code")) << "every preference goes";
  EXPECT_FALSE(world().HasToken());
  std::optional<UserPrefs> stored = StoredRecord();
  ASSERT_TRUE(stored.has_value()) << "a fresh record is stored";
  EXPECT_TRUE(stored->nickName.empty());
  EXPECT_TRUE(stored->token.empty());
  EXPECT_EQ(world().Coin(), 0);
  EXPECT_EQ(world().Energy(), 0);
  EXPECT_EQ(world().Exp(), 0);
  EXPECT_TRUE(static_cast<platform::LocalAttribution&>(agent().attribution()).customerUserId.empty());
}

// A sign-out keeps the signed-out writer's unsent chapters, and only theirs; an account deletion takes them too.
TEST_F(WorldSessionTest, SignOutKeepsTheNicknamesChapterCopiesAndAccountDeletionRemovesThem) {
  const char* const mine[] = {"별_작가_3001_52004_title", "별_작가_3001_52004_contents", "별_작가_7_8_title",
                              "별_작가_7_8_contents"};
  const char* const others[] = {"별_1_2_title",    "별_1_2_contents", "별_작가_1_2_3_title",
                                "guest_1_2_title", "fm_notice_code",  "zr_fm_auto_save"};
  struct Case {
    const char* name;
    bool deleteAccount;
  };
  for (const Case c : {Case{"sign-out", false}, Case{"account deletion", true}}) {
    SCOPED_TRACE(c.name);
    SignIn("별_작가", "tok-old");
    for (const char* key : mine) prefs().SetString(key, std::string("원고 ") + key);
    for (const char* key : others) prefs().SetString(key, "x");
    backend().Clear();
    backend().Answer("logout", 200, kOkReply);
    backend().Answer("signout", 200, kOkReply);
    bool done = false;
    if (c.deleteAccount) {
      world().Signout([&](int, const std::string&) { done = true; });
    } else {
      world().Logout([&](int, const std::string&) { done = true; });
    }
    ASSERT_TRUE(host_.RunUntil([&] { return done; }, 5));
    for (const char* key : mine) {
      EXPECT_EQ(prefs().HasKey(key), !c.deleteAccount) << key;
      if (!c.deleteAccount) {
        EXPECT_EQ(prefs().GetString(key), std::string("원고 ") + key);
      }
    }
    for (const char* key : others) EXPECT_FALSE(prefs().HasKey(key)) << key;
    ASSERT_TRUE(StoredRecord().has_value());
    EXPECT_TRUE(StoredRecord()->token.empty());
    prefs().DeleteAll();
  }
}

TEST_F(WorldSessionTest, SignOutWithoutPushTokenSendsNoRemovalAndDoesNotWait) {
  SignIn("닉네임", "tok-old");
  backend().Answer("logout", 200, kOkReply);
  backend().Answer("signout", 200, kOkReply);
  std::optional<int> result;
  world().Logout([&](int err, const std::string&) { result = err; });
  host_.RunFor(0.1);
  EXPECT_EQ(backend().CountSent("logout"), 1u);
  ASSERT_TRUE(host_.RunUntil([&] { return result.has_value(); }, 5));
  SignIn("닉네임", "tok-old");
  result.reset();
  world().Signout([&](int err, const std::string&) { result = err; });
  host_.RunFor(0.1);
  EXPECT_EQ(backend().CountSent("signout"), 1u);
  EXPECT_EQ(backend().CountSent("removedevicetoken"), 0u);
}

TEST_F(WorldSessionTest, FailedLogoutKeepsTheSessionAndReportsTheCode) {
  SignIn("닉네임", "tok-old");
  backend().Answer("logout", 500, R"({"message":"서버 오류"})");
  std::optional<int> result;
  world().Logout([&](int err, const std::string&) { result = err; });
  ASSERT_TRUE(host_.RunUntil([&] { return result.has_value(); }, 5));
  EXPECT_EQ(*result, 500);
  EXPECT_TRUE(world().HasToken());
  EXPECT_EQ(world().Coin(), 50);
  ASSERT_TRUE(StoredRecord().has_value());
  EXPECT_EQ(StoredRecord()->token, "tok-old");
  EXPECT_TRUE(Reported("JobLogout code:[500]"));
}

TEST_F(WorldSessionTest, AccountDeletionClearsOnAnyAnswerAndPassesItsCode) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    std::optional<int> callback;
    bool cleared;
  };
  const Case cases[] = {
      {"deleted", 200, kOkReply, 0, true},
      {"refused", 200, Refusal(3, "탈퇴할 수 없습니다."), 3, true},
      {"server error", 500, R"({"message":"서버 오류"})", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SignIn("닉네임", "tok-old");
    prefs().SetString("fm_notice_code", "3");
    backend().Clear();
    backend().Answer("signout", c.status, c.body);
    WriterInfoStructure writer;
    writer.account_no = "110-234-567890";
    world().SetWriterUserInfo(writer);
    std::optional<int> result;
    std::string message;
    world().Signout([&](int err, const std::string& msg) {
      result = err;
      message = msg;
    });
    ASSERT_TRUE(host_.RunUntil([&] { return backend().CountSent("signout") == 1; }, 5)) << c.name;
    host_.RunFor(0.5);
    EXPECT_EQ(result, c.callback) << c.name;
    EXPECT_EQ(prefs().HasKey("fm_notice_code"), !c.cleared) << c.name;
    EXPECT_EQ(world().WriterUserInfo() == nullptr, c.cleared) << c.name << ": the writer record goes with the session";
    if (result && *result != 0) {
      EXPECT_EQ(message, "탈퇴할 수 없습니다.") << c.name;
    }
    EXPECT_EQ(world().HasToken(), !c.cleared) << c.name;
    EXPECT_EQ(world().Coin(), c.cleared ? 0 : 50) << c.name;
    ASSERT_TRUE(StoredRecord().has_value()) << c.name;
    EXPECT_EQ(StoredRecord()->token.empty(), c.cleared) << c.name;
    if (!c.cleared) {
      EXPECT_TRUE(Reported("JobSignout code:[500]")) << c.name;
    }
  }
}

TEST_F(WorldSessionTest, StoredRecordRoundTripsProtectedAndBecomesTheSession) {
  UserPrefs* current = world().User();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(world().GetUserInfoPrefs().get(), current) << "nothing is stored at first start: the session record";
  EXPECT_EQ(world().User(), current) << "and the session record stays";
  EXPECT_FALSE(world().HasStoredUserInfo());
  SignIn("닉네임", "tok-old");
  EXPECT_EQ(prefs().GetString(World::kUserPrefsKey).find("tok-old"), std::string::npos);
  world().SetUser(std::make_shared<UserPrefs>());
  std::shared_ptr<UserPrefs> loaded = world().GetUserInfoPrefs();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded.get(), world().User());
  EXPECT_EQ(world().Token(), "tok-old");

  // A key file that is gone or cannot be read leaves the run signed out.
  const std::filesystem::path keyFile =
      host_.runtime().persistentDataPath() / (std::string(World::kUserPrefsKey) + ".key");
  ASSERT_TRUE(std::filesystem::exists(keyFile));
  std::filesystem::remove(keyFile);
  std::filesystem::create_directory(keyFile);
  auto fresh = std::make_shared<UserPrefs>();
  world().SetUser(fresh);
  EXPECT_EQ(world().GetUserInfoPrefs(), fresh) << "an unreadable record leaves the session record";
  EXPECT_FALSE(world().HasStoredUserInfo());
  EXPECT_FALSE(world().HasToken());
  EXPECT_TRUE(host_.log().ContainsError("PelkoAuthorization"));
}

TEST_F(WorldSessionTest, NicknameChecks) {
  EXPECT_EQ(world().NickNameForTracking(), "guest");
  EXPECT_FALSE(world().IsMyNickName(""));
  world().SetUser(nullptr);
  EXPECT_EQ(world().NickNameForTracking(), "guest");
  EXPECT_FALSE(world().IsMyNickName(""));
  EXPECT_FALSE(world().HasToken());
  EXPECT_EQ(world().Token(), "");
  SignIn("Abc", "tok");
  EXPECT_EQ(world().NickNameForTracking(), "Abc");
  EXPECT_TRUE(world().IsMyNickName("Abc"));
  EXPECT_FALSE(world().IsMyNickName("abc"));
  EXPECT_FALSE(world().IsMyNickName("Abc "));
}

TEST_F(WorldSessionTest, HandleExpTakesExperienceAndLevelOnlyWhenExperienceCame) {
  struct Case {
    const char* name;
    int err, userExp, userLv;
    int level, exp;
    bool levelUp;
  };
  const Case cases[] = {
      {"an error", 1, 50, 9, 3, 0, false},        {"no experience, a higher level", 0, 0, 9, 3, 0, false},
      {"the same level", 0, 40, 3, 3, 40, false}, {"a lower level", 0, 40, 2, 2, 40, false},
      {"a higher level", 0, 40, 4, 4, 40, true},
  };
  for (const Case& c : cases) {
    SignIn("닉네임", "tok");
    world().User()->level = 3;
    world().SetExp(0);
    host_.log().Clear();
    Default_With_EXP_Ack ack;
    ack.result.err = c.err;
    ack.user_exp = c.userExp;
    ack.user_lv = c.userLv;
    world().HandleExp(ack);
    EXPECT_EQ(world().User()->level, c.level) << c.name;
    EXPECT_EQ(world().Exp(), c.exp) << c.name;
    EXPECT_EQ(host_.log().Contains("레벨업! Lv.4"), c.levelUp) << c.name;
    EXPECT_EQ(StoredRecord()->level, 0) << c.name << ": nothing is stored here";
  }
}

TEST_F(WorldSessionTest, HandleExpNamesACompletedMissionFromTheTable) {
  MISSION_DATA mission;
  mission.id = 12;
  mission.name = "Mission_FirstNovel";
  const std::string table = TableWriter::DataTable(std::vector{mission});
  DataManager::Instance().ClearAll();
  DataManager::Instance().LoadAllData([&](const std::string& name) -> std::optional<std::string> {
    if (name == "mission_data") return table;
    return std::nullopt;
  });
  Default_With_EXP_Ack ack;
  ack.msn_completed = 1;
  ack.mission_key = 12;
  world().HandleExp(ack);
  EXPECT_TRUE(host_.log().Contains("미션 완료"));
  ack.mission_key = 13;
  world().HandleExp(ack);
  EXPECT_TRUE(host_.log().ContainsError("cannot find data! - mission_key:13"));
}

}  // namespace
