#include "services/boot/state_logo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/host/game_manager.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "backend/server/backend.h"
#include "backend/server/fault.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/pelko_network.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/device/push_messaging.h"
#include "services/agents/firebase_agent.h"
#include "services/boot/state_reset.h"
#include "services/boot/ui_page_logo.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;

size_t CountRequests(TestHost& t, const std::string& path) {
  auto requests = t.server().Requests();
  return static_cast<size_t>(
      std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; }));
}

std::string ActivePopups(TestHost& t) {
  std::string names;
  if (platform::GameObject* panel = t.Find("UICanvas/PopupPanel"))
    for (size_t i = 0; i < panel->childCount(); ++i)
      if (panel->child(i)->activeInHierarchy()) names += panel->child(i)->name() + " ";
  return names;
}

// What the backend does to the sign-in request.
backend::Fault LoginFault(backend::Fault::Kind kind, int status = 500, std::string body = "", int times = -1) {
  backend::Fault fault;
  fault.kind = kind;
  fault.status = status;
  fault.body = std::move(body);
  fault.times = times;
  return fault;
}

// One start-up through StateInit and StateLogo to the main screen, over real HTTP.
struct StartCase {
  const char* name = "";
  std::optional<std::string> storedNickName = std::nullopt;
  bool accountExists = false;
  std::optional<backend::Fault> loginFault = std::nullopt;
  size_t loginRequests = 0;
  bool signedIn = false;
  // What is stored afterwards: the nickname kept, or an empty record.
  std::string storedAfter = "";
  // While the push service has not issued a token there is none to register.
  bool pushAvailable = true;
  // The request layer asks Retry or Restart; the test answers Restart.
  bool retryPopup = false;
  // With the backend answering again, a restart signs in with the kept record.
  bool nextStartSignsIn = false;
};

class StateLogoStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StateLogoStartTest, EndsInTheMainStateWithTheStoredSignInHandledAsTheCaseSays) {
  const StartCase& c = GetParam();
  TestHost::Options options = testhost::WithRealStartup();
  options.start = false;
  TestHost t(options);
  if (c.accountExists) {
    backend::Account account;
    account.nickname = *c.storedNickName;
    t.server().SeedAccount(account);
  }
  if (c.loginFault) t.server().SetFault("/api/login", *c.loginFault);
  if (c.storedNickName) {
    IWorldUser* user = t.host().GetWorld<IWorldUser>();
    auto record = std::make_shared<UserPrefs>();
    record->nickName = *c.storedNickName;
    user->SetUser(record);
    user->SaveUserInfoPrefs();
  }
  if (!c.pushAvailable) dynamic_cast<platform::LocalPushMessaging&>(FirebaseAgent::Instance().push()).holdToken = true;
  t.RunFrames(1);
  size_t firstStartRequests = 0;
  const auto mainScreen = [&] { return t.host().CurrentStateId() == EGameState::Main && !t.host().IsChanging(); };

  if (c.retryPopup) {
    platform::GameObject* popup = nullptr;
    ASSERT_TRUE(t.WaitFor(
        [&] {
          popup = t.Find("UICanvas/PopupPanel/UI_Popup_Common_Embedded");
          return popup && popup->activeInHierarchy();
        },
        30))
        << "stopped in " << ToString(t.host().CurrentStateId()) << " with " << ActivePopups(t);
    // The first send and the silent resend at least; the transport may try a dropped connection again itself.
    EXPECT_GE(CountRequests(t, "/api/login"), c.loginRequests);
    EXPECT_FALSE(t.host().GetWorld<IWorldUser>()->HasToken());
    EXPECT_EQ(t.host().GetWorld<IWorldUser>()->GetUserInfoPrefs()->nickName, c.storedAfter);
    auto* common = popup->GetComponent<UI::UI_Popup_Common_Embedded>();
    ASSERT_NE(common, nullptr);
    firstStartRequests = CountRequests(t, "/api/login");
    t.server().ClearFaults();
    common->onResult(UI::ePopupResult::No);
  } else {
    // Watch the loading bar while StateLogo is on screen.
    float lastProgress = 0;
    float lastBar = 0;
    ASSERT_TRUE(t.WaitFor(
        [&] {
          if (auto* logo = t.host().GetCurrent<GameState::StateLogo>()) {
            lastProgress = logo->progress;
            if (logo->uiLogo && logo->uiLogo->SldLoadingBar()) lastBar = logo->uiLogo->SldLoadingBar()->value();
          }
          return mainScreen();
        },
        30))
        << "stopped in " << ToString(t.host().CurrentStateId()) << " with " << ActivePopups(t);
    // Manifest 0.1, bundles 0.4, pools 0.5 in sevenths of which six are reported, then 0.1 in the delay; the bar
    // shows at most 1.
    EXPECT_NEAR(lastProgress, 0.1f + 0.4f + 0.5f * 6 / 7 + 0.1f, 1e-4);
    EXPECT_FLOAT_EQ(lastBar, 1);
    EXPECT_EQ(TxtMgr::CurrentStage(), TxtMgr::Stage::Full);
    EXPECT_EQ(PelkoNetwork::Transaction::SERVER_ADDRESS, t.server().baseUrl());

    EXPECT_EQ(CountRequests(t, "/api/login"), c.loginRequests);
    // A signed-in start registers the push token when there is one and asks for new notices: once after the
    // sign-in, once more as the main screen opens for its alarm dot.
    EXPECT_EQ(CountRequests(t, "/api/devicetoken"), c.signedIn && c.pushAvailable ? 1u : 0u);
    EXPECT_EQ(CountRequests(t, "/api/newnoti"), c.signedIn ? 2u : 0u);
    IWorldUser* user = t.host().GetWorld<IWorldUser>();
    EXPECT_EQ(user->HasToken(), c.signedIn);
    std::shared_ptr<UserPrefs> stored = user->GetUserInfoPrefs();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->nickName, c.storedAfter);
    if (!c.nextStartSignsIn) return;
    firstStartRequests = CountRequests(t, "/api/login");
    t.server().ClearFaults();
    t.host().ChangeState<GameState::StateReset>(nullptr);
  }

  if (!c.nextStartSignsIn) return;
  // The restart replaces the host; the old one stays in StateReset until it goes.
  ASSERT_TRUE(
      t.WaitFor([&] { return t.HasHost() && t.host().CurrentStateId() != EGameState::Reset && mainScreen(); }, 60));
  EXPECT_EQ(CountRequests(t, "/api/login"), firstStartRequests + 1);
  IWorldUser* user = t.host().GetWorld<IWorldUser>();
  EXPECT_TRUE(user->HasToken());
  EXPECT_EQ(user->GetUserInfoPrefs()->nickName, *c.storedNickName);
}

using backend::Fault;

INSTANTIATE_TEST_SUITE_P(
    Starts, StateLogoStartTest,
    ::testing::Values(
        StartCase{.name = "FirstStartSavesAnEmptyRecordWithoutSigningIn", .storedNickName = std::nullopt},
        StartCase{.name = "EmptyNicknameDoesNotSignIn", .storedNickName = std::string("")},
        StartCase{.name = "SavedNicknameSignsIn",
                  .storedNickName = std::string("달빛작가"),
                  .accountExists = true,
                  .loginRequests = 1,
                  .signedIn = true,
                  .storedAfter = "달빛작가"},
        StartCase{.name = "RefusedSignInDropsTheRecord", .storedNickName = std::string("없는사람"), .loginRequests = 1},
        StartCase{.name = "ReadableRefusalWithErrMinusOneDropsTheRecord",
                  .storedNickName = std::string("달빛작가"),
                  .accountExists = true,
                  .loginFault = LoginFault(Fault::Status, 200, R"({"result":{"err":-1,"msg":"거절"}})"),
                  .loginRequests = 1},
        StartCase{.name = "ServerErrorKeepsTheRecordForTheNextStart",
                  .storedNickName = std::string("달빛작가"),
                  .accountExists = true,
                  .loginFault = LoginFault(Fault::Status, 500, "Internal Server Error"),
                  .loginRequests = 1,
                  .storedAfter = "달빛작가",
                  .nextStartSignsIn = true},
        StartCase{.name = "ClientErrorStatusKeepsTheRecordForTheNextStart",
                  .storedNickName = std::string("달빛작가"),
                  .accountExists = true,
                  .loginFault = LoginFault(Fault::Status, 403, R"({"result":{"err":7,"msg":"forbidden"}})"),
                  .loginRequests = 1,
                  .storedAfter = "달빛작가",
                  .nextStartSignsIn = true},
        StartCase{.name = "UnreadableAnswerKeepsTheRecordForTheNextStart",
                  .storedNickName = std::string("달빛작가"),
                  .accountExists = true,
                  .loginFault = LoginFault(Fault::Garbage),
                  .loginRequests = 1,
                  .storedAfter = "달빛작가",
                  .nextStartSignsIn = true},
        StartCase{.name = "SuccessWithoutTokenKeepsTheRecordForTheNextStart",
                  .storedNickName = std::string("달빛작가"),
                  .accountExists = true,
                  .loginFault = LoginFault(Fault::Status, 200, R"({"result":{"err":0,"msg":""},"nick_nm":"달빛작가"})"),
                  .loginRequests = 1,
                  .storedAfter = "달빛작가",
                  .nextStartSignsIn = true},
        // The request layer resends once silently, then asks Retry or Restart; Restart is the next start.
        StartCase{.name = "DroppedConnectionKeepsTheRecordForTheNextStart",
                  .storedNickName = std::string("달빛작가"),
                  .accountExists = true,
                  .loginFault = LoginFault(Fault::Drop),
                  .loginRequests = 2,
                  .storedAfter = "달빛작가",
                  .retryPopup = true,
                  .nextStartSignsIn = true},
        StartCase{.name = "SignedInStartWithoutPushTokenRegistersNoToken",
                  .storedNickName = std::string("달빛작가"),
                  .accountExists = true,
                  .loginRequests = 1,
                  .signedIn = true,
                  .storedAfter = "달빛작가",
                  .pushAvailable = false}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The body bytes the backend sent for bundles and the manifest (the bundle list aside), and how many of those
// requests it answered.
struct BundleTraffic {
  size_t bytes = 0;
  size_t answered = 0;
  size_t notModified = 0;
};

BundleTraffic BundleTrafficOf(TestHost& t) {
  BundleTraffic traffic;
  for (const backend::RecordedRequest& r : t.server().Requests()) {
    if (!r.path.starts_with("/storage/bundles/") || r.path.ends_with("/AssetBundleList.txt")) continue;
    traffic.bytes += r.replyBytes;
    traffic.answered += r.replyStatus != 0;
    traffic.notModified += r.replyStatus == 304;
  }
  return traffic;
}

TEST(StateLogoCacheTest, SecondStartOnTheSameDataFolderDownloadsNoBundleByte) {
  const auto folder = std::filesystem::temp_directory_path() / ("lumendeck-second-start-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  TestHost::Options options = testhost::WithRealStartup();
  options.dataFolder = folder;
  const auto startOnce = [&] {
    TestHost t(options);
    EXPECT_TRUE(t.WaitFor([&] { return t.host().CurrentStateId() == EGameState::Main && !t.host().IsChanging(); }, 30))
        << "stopped in " << ToString(t.host().CurrentStateId()) << " with " << ActivePopups(t);
    return BundleTrafficOf(t);
  };
  const BundleTraffic first = startOnce();
  const BundleTraffic second = startOnce();
  std::filesystem::remove_all(folder);

  EXPECT_GT(first.bytes, 0u);
  EXPECT_EQ(first.notModified, 0u);
  EXPECT_EQ(second.bytes, 0u);
  // Only the manifest is asked again, and the kept copy is confirmed rather than sent.
  EXPECT_EQ(second.answered, 1u);
  EXPECT_EQ(second.notModified, 1u);
}

// A bundle that differs from its manifest, on a cold cache: the start-up download popup, the bundle neither loaded nor
// kept; Retry with the right bundle reaches the main screen.
TEST(StateLogoBundleTest, AWrongBundleAsksLikeAFailedDownloadAndRetryWithTheRightOneGoesOn) {
  TestHost::Options options = testhost::WithRealStartup();
  options.start = false;
  TestHost t(options);
  platform::AssetBundleWriter writer;
  writer.Add("Strings-ko", platform::AssetKind::Text, "다른 판의 본문");
  t.server().SetContent("bundles/android/v" + AssetInfo::AppVersionString() + "/1/texts", 200, *writer.Finish());
  const platform::BundleCache cache(t.runtime().persistentDataPath() / "bundles");
  t.RunFrames(1);

  UI::UI_Popup_Common_Embedded* popup = nullptr;
  ASSERT_TRUE(t.WaitFor(
      [&] {
        platform::GameObject* go = t.Find("UICanvas/PopupPanel/UI_Popup_Common_Embedded");
        popup = go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Common_Embedded>() : nullptr;
        return popup != nullptr;
      },
      30))
      << "stopped in " << ToString(t.host().CurrentStateId()) << " with " << ActivePopups(t);
  EXPECT_TRUE(t.log().Contains("Bundle does not match its manifest: texts"));
  EXPECT_NE(t.host().CurrentStateId(), EGameState::Main);
  AssetManager::Instance().FlushCacheWrites();
  EXPECT_FALSE(cache.GetAny("texts"));
  EXPECT_EQ(popup->Title()->text, TxtMgr::Get("Network_Timeout"));

  t.server().ClearContent();
  popup->onResult(UI::ePopupResult::Yes);
  ASSERT_TRUE(t.WaitFor([&] { return t.host().CurrentStateId() == EGameState::Main && !t.host().IsChanging(); }, 30))
      << "stopped in " << ToString(t.host().CurrentStateId()) << " with " << ActivePopups(t);
  AssetManager::Instance().FlushCacheWrites();
  EXPECT_TRUE(cache.GetAny("texts"));
}

// Once start-up has read the text tables, the request layer's retry popups show their titles, not their keys.
TEST(StateLogoTextsTest, RetryPopupsAfterStartUpAreTitledFromTheTextTables) {
  struct Case {
    const char* name;
    backend::Fault::Kind fault;
    const char* title;
  };
  const Case cases[] = {
      {"server error", backend::Fault::Status, "네트워크 오류"},
      {"transport failure", backend::Fault::Drop, "네트워크 연결 시간 초과"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost t(testhost::WithRealStartup());
    ASSERT_TRUE(t.WaitFor([&] { return t.host().CurrentStateId() == EGameState::Main && !t.host().IsChanging(); }, 30))
        << "stopped in " << ToString(t.host().CurrentStateId()) << " with " << ActivePopups(t);
    backend::Fault fault;
    fault.kind = c.fault;
    fault.body = R"({"result":{"err":0,"msg":""}})";  // an empty body would be a transport failure
    t.server().SetFault("/api/logout", fault);
    AccountRequests::ReqLogout([](const Default_Ack&) {}, nullptr);
    UI::UI_Popup_Common_Embedded* popup = nullptr;
    ASSERT_TRUE(t.WaitFor(
        [&] {
          popup = t.host().GetUILoaded<UI::UI_Popup_Common_Embedded>();
          return popup && popup->gameObject().activeSelf();
        },
        10))
        << ActivePopups(t);
    ASSERT_NE(popup->Title(), nullptr);
    EXPECT_EQ(popup->Title()->text, c.title);
  }
}

// A server fixed before start-up (the driver's --server) takes every request, although the app configuration from
// the content storage names its own.
TEST(StateLogoServerTest, FixedServerTakesEveryRequestOfASignedInStart) {
  backend::Backend::Options other;
  other.snsauth = TestHost::kTestVerifyKey;
  backend::Backend second(other);
  second.Start();
  backend::Account account;
  account.nickname = "달빛작가";
  second.SeedAccount(account);

  TestHost::Options options = testhost::WithRealStartup();
  options.start = false;
  TestHost t(options);
  IWorldUser* user = t.host().GetWorld<IWorldUser>();
  auto record = std::make_shared<UserPrefs>();
  record->nickName = account.nickname;
  user->SetUser(record);
  user->SaveUserInfoPrefs();
  PelkoNetwork::Transaction::FixServerAddress(second.baseUrl());
  t.RunFrames(1);
  ASSERT_TRUE(t.WaitFor([&] { return t.host().CurrentStateId() == EGameState::Main && !t.host().IsChanging(); }, 30))
      << "stopped in " << ToString(t.host().CurrentStateId()) << " with " << ActivePopups(t);

  EXPECT_EQ(PelkoNetwork::Transaction::SERVER_ADDRESS, second.baseUrl());
  EXPECT_TRUE(user->HasToken());
  std::vector<std::string> apiPaths;
  for (const backend::RecordedRequest& r : second.Requests())
    if (r.path.starts_with("/api/")) apiPaths.push_back(r.path);
  EXPECT_NE(std::find(apiPaths.begin(), apiPaths.end(), "/api/login"), apiPaths.end());
  EXPECT_NE(std::find(apiPaths.begin(), apiPaths.end(), "/api/newnoti"), apiPaths.end());
  // The content storage still serves the start-up's downloads; no request of the client's reaches its API.
  for (const backend::RecordedRequest& r : t.server().Requests()) EXPECT_FALSE(r.path.starts_with("/api/")) << r.path;
  second.Stop();
}

}  // namespace
