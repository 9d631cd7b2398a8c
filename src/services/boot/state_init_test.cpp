/*
 * Drives the real start-up against a loopback backend and checks where it ends: in StateLogo, at a
 * gate popup or in StateReset. Start puts the installed version, the served documents and an
 * optional stored record in place before the first frame. The tests then wait for a popup, or for
 * the request that shows StateLogo at work, and answer by calling the popup's onResult directly.
 * Gate decisions come from a table of cases, while failed, oversized and unreadable downloads have
 * tests of their own.
 */
#include "services/boot/state_init.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "app/views/ui_top_fade_in_out.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/pelko_network.h"
#include "platform/http/document_limits.h"
#include "platform/prefs/preference_store.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;

// Has to match the popup's place in the scene; otherwise Popup returns null and each wait for it
// fails.
constexpr const char* kPopupPath = "UICanvas/PopupPanel/UI_Popup_Common_Embedded";

// The installed version picks the document, so "1.4.2" asks for a file named config_v1.4.2.json.
std::string ConfigPath(const std::string& version) { return "lumen_deck/config/android/config_v" + version + ".json"; }

// A configuration document for the loopback backend: "{origin}" becomes the backend's own address.
std::string ConfigDocument(const std::string& storeVersion, bool forceUpdate, bool maintenance,
                           std::optional<std::vector<std::string>> whiteList) {
  // Without a list the white_list key is left out altogether, which is a different case from an
  // empty array. Two names a and b give ["a", "b"]. Names are inserted as they are, so they must
  // not contain quotes or backslashes.
  std::string list;
  if (whiteList) {
    list = R"(, "white_list": [)";
    for (size_t i = 0; i < whiteList->size(); ++i) list += (i ? ", \"" : "\"") + (*whiteList)[i] + "\"";
    list += "]";
  }
  // Inside the raw string the \n of pm_desc is two characters, a JSON escape that turns into a
  // line break when the document is parsed. The white list brings its own leading comma because it
  // is appended as the last key of version_check.
  return std::string(R"({"server_info": {"server_address": "{origin}", "server": "use_real_server"},
    "version_check": {"asset_version": 1, "aos_version": ")") +
         storeVersion + R"(", "force_update": )" + (forceUpdate ? "true" : "false") +
         R"(, "aos_link": "market://details?id=lumendeck", "ispm": )" + (maintenance ? "true" : "false") +
         R"(, "pm_desc": "서버 점검 중입니다.\n", "pm_period": "02:00 ~ 06:00")" + list + R"(},
    "cdn_check": {"asset_cdn_url": "{origin}/storage/bundles", "cdn_img_url": "{origin}/storage/images/",
                  "cdn_mov_url": "{origin}/storage/movies/"}})";
}

class StateInitTest : public ::testing::Test {
 protected:
  // Starts a host on the loopback backend with the app at `installed` and the backend's configuration `config`
  // (none: the backend's own).
  void Start(const std::string& installed, std::optional<std::string> config,
             std::optional<std::string> storedNickName = std::nullopt, int configStatus = 200,
             int bundleListStatus = 200) {
    // A test may call Start more than once. The old host is destroyed first so that two hosts
    // never live side by side.
    host_.reset();
    AssetInfo::appVersionString = installed;
    TestHost::Options options = testhost::WithRealStartup();
    // The host is built without starting, which leaves room to set the served contents and the
    // stored record before start-up reads them.
    options.start = false;
    host_ = std::make_unique<TestHost>(options);
    // A failing status without a document serves an empty body. With neither given, the backend's
    // own document stays.
    if (config || configStatus != 200)
      host_->server().SetContent(ConfigPath(installed), configStatus, config.value_or(""));
    // The 1 in the path is the asset_version that ConfigDocument writes, so version 1.4.2 reads
    // its list from bundles/android/v1.4.2/1.
    host_->server().SetContent("bundles/android/v" + installed + "/1/AssetBundleList.txt", bundleListStatus,
                               bundleListStatus == 200 ? "{}" : "");
    // Without a nickname nothing is saved, and the maintenance gate then sees no stored record at
    // all.
    if (storedNickName) {
      auto* user = host_->host().GetWorld<IWorldUser>();
      auto record = std::make_shared<UserPrefs>();
      record->nickName = *storedNickName;
      user->SetUser(record);
      user->SaveUserInfoPrefs();
    }
    host_->RunFrames(1);
  }

  // A popup that exists but is hidden counts as absent, so waiting for it means waiting until it
  // is showing.
  UI::UI_Popup_Common_Embedded* Popup() {
    platform::GameObject* go = host_->Find(kPopupPath);
    return go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Common_Embedded>() : nullptr;
  }
  bool WaitForPopup() {
    return host_->WaitFor([this] { return Popup() != nullptr; });
  }
  // StateLogo has begun when it asks for the bundle manifest of this app version.
  bool LogoStarted(const std::string& installed) {
    // The manifest is named after the version folder: 1.4.2 gives
    // /storage/bundles/android/v1.4.2/1/v1.4.2.
    const std::string manifest = "/storage/bundles/android/v" + installed + "/1/v" + installed;
    // Looks through the backend's recorded requests, so it also succeeds when the manifest was
    // asked for before this call.
    return host_->WaitFor([&] {
      auto requests = host_->server().Requests();
      return std::any_of(requests.begin(), requests.end(), [&](const auto& r) { return r.path == manifest; });
    });
  }
  platform::LocalDevice& device() { return host_->device(); }
  // Falls back to an empty text when the popup or its label is missing, so a comparison fails
  // instead of reading through null.
  std::string PopupTitle() { return Popup() && Popup()->Title() ? Popup()->Title()->text : ""; }
  std::string PopupText() { return Popup() && Popup()->TxtContents() ? Popup()->TxtContents()->text : ""; }

  std::unique_ptr<TestHost> host_;
};

TEST_F(StateInitTest, StoresTheDeviceIdentifierAndTheContentAddresses) {
  Start("1.4.2", ConfigDocument("1.4.2", false, false, std::nullopt));
  // StateInit has handed over to StateLogo, whose loading runs behind the white cover StateInit put up.
  ASSERT_TRUE(host_->WaitFor([&] { return host_->host().IsChanging(); }));
  auto* fade = host_->host().GetUI<UI::UI_Top_FadeInOut>();
  ASSERT_NE(fade, nullptr);
  EXPECT_TRUE(fade->gameObject().activeInHierarchy());
  EXPECT_EQ(fade->img->color, platform::Color::White());
  ASSERT_TRUE(LogoStarted("1.4.2"));
  platform::PreferenceStore& prefs = host_->runtime().prefs();
  EXPECT_EQ(prefs.GetString(GameState::StateInit::kIdentifierKey), device().DeviceUniqueIdentifier());
  const std::string origin = host_->server().baseUrl();
  // The first address stops right after the "v"; the second adds the installed version and the
  // asset version, here 1.4.2 and 1.
  EXPECT_EQ(AssetManager::ASSET_CDN_URL, origin + "/storage/bundles/android/v");
  EXPECT_EQ(AssetManager::DOWNLOAD_URL, origin + "/storage/bundles/android/v1.4.2/1");
  EXPECT_EQ(PelkoNetwork::Transaction::CDN_IMG_PATH, origin + "/storage/images/");
  EXPECT_TRUE(AssetInfo::Instance().HasAssetBundleList());
  // The embedded table's time-outs were read before the downloads.
  EXPECT_EQ(AssetInfo::Instance().TimeOut, 30);
  EXPECT_EQ(AssetManager::TIME_OUT_BUNDLE, 40);
  // The texts from the bundles come later, in StateLogo::Delay.
  EXPECT_EQ(TxtMgr::CurrentStage(), TxtMgr::Stage::Embedded);
}

// What the gates make of a start-up, with the answer a user gives to the popup that appears.
struct GateCase {
  const char* name;
  const char* installed;
  // Goes into the configuration as aos_version, the version the installed one is compared with.
  const char* store;
  bool forceUpdate;
  bool maintenance;
  std::optional<std::string> storedNickName;
  std::optional<std::vector<std::string>> whiteList;
  // Where the start-up first stops. Whether it moves on after the answer is told separately by
  // continuesToLogo.
  enum Outcome { Logo, ForcedUpdate, Maintenance, OptionalUpdate } outcome;
  // This field and the flags after it count for the popup outcomes; a Logo case returns before
  // they are read.
  UI::ePopupResult answer = UI::ePopupResult::Confirm;
  bool opensStore = false;
  bool quits = false;
  bool continuesToLogo = false;
};

class StateInitGateTest : public StateInitTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(StateInitGateTest, GatesDecideAsTheVersionsAndTheWhiteListSay) {
  const GateCase& c = GetParam();
  Start(c.installed, ConfigDocument(c.store, c.forceUpdate, c.maintenance, c.whiteList), c.storedNickName);

  if (c.outcome == GateCase::Logo) {
    ASSERT_TRUE(LogoStarted(c.installed));
    // The manifest request comes after the gates, so a popup missing at this point means that none
    // of them held the start-up.
    EXPECT_EQ(Popup(), nullptr);
    return;
  }
  ASSERT_TRUE(WaitForPopup());
  switch (c.outcome) {
    case GateCase::ForcedUpdate:
    case GateCase::OptionalUpdate:
      EXPECT_EQ(PopupTitle(), TxtMgr::Get("Notice_Title"));
      EXPECT_EQ(PopupText(), TxtMgr::Get("Notice_Contents"));
      // Title and text are the same for both update gates, so the button type is what tells them
      // apart.
      EXPECT_EQ(Popup()->buttonType,
                c.outcome == GateCase::ForcedUpdate ? UI::ePopupBtnType::Confirm : UI::ePopupBtnType::YesOrNo);
      break;
    case GateCase::Maintenance:
      EXPECT_EQ(PopupTitle(), TxtMgr::Get("Notice_PM_Title"));
      // The break between the two lines belongs to the description; the gate itself adds nothing
      // between them.
      EXPECT_EQ(PopupText(), "서버 점검 중입니다.\n02:00 ~ 06:00");
      break;
    default:
      break;
  }
  auto* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->onResult);
  // Calling the callback directly allows answers the popup has no button for, such as No on a
  // Confirm popup.
  popup->onResult(c.answer);
  // Gives the routine waiting for the answer time to resume and, where the update was declined, to
  // put the cover back.
  host_->RunFrames(2);
  if (c.continuesToLogo) {
    // The white cover comes back before StateLogo starts behind it.
    auto* fade = host_->host().GetUI<UI::UI_Top_FadeInOut>();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->gameObject().activeInHierarchy());
    // The bound leaves room for a fade that may already have begun.
    EXPECT_GT(fade->img->color.a, 0.9f);
  }
  // Time passes before the checks so that an unwanted store visit or quit would show in the cases
  // that expect neither.
  host_->RunFor(1.5);

  EXPECT_EQ(!device().openedUrls.empty(), c.opensStore);
  if (c.opensStore) {
    EXPECT_EQ(device().openedUrls.back(), "market://details?id=lumendeck");
  }
  EXPECT_EQ(device().quitRequested, c.quits);
  if (c.continuesToLogo) {
    EXPECT_TRUE(LogoStarted(c.installed));
  }
}

using O = GateCase;
using R = UI::ePopupResult;
// After the outcome a row gives answer, opensStore, quits and continuesToLogo; a shorter row takes
// Confirm and false. The rows also pin how versions compare: 1.0.9 is older than 1.0.10, yet
// installed 1.0.10 passes against store 1.1 even with force on, although a part-by-part comparison
// would put 1.1 ahead.
INSTANTIATE_TEST_SUITE_P(
    Gates, StateInitGateTest,
    ::testing::Values(
        GateCase{"StoreNewerForced", "1.0.9", "1.0.10", true, false, {}, {}, O::ForcedUpdate, R::Confirm, true, true},
        GateCase{"ForcedIgnoresOtherAnswers", "1.0.9", "1.0.10", true, false, {}, {}, O::ForcedUpdate, R::No},
        GateCase{
            "StoreNewerOptionalYes", "1.0.9", "1.0.10", false, false, {}, {}, O::OptionalUpdate, R::Yes, true, true},
        GateCase{"StoreNewerOptionalNo",
                 "1.0.9",
                 "1.0.10",
                 false,
                 false,
                 {},
                 {},
                 O::OptionalUpdate,
                 R::No,
                 false,
                 false,
                 true},
        GateCase{"InstalledNewerByTheRule", "1.0.10", "1.1", true, false, {}, {}, O::Logo},
        GateCase{"EqualVersionsEvenWhenForced", "1.4.2", "1.4.2", true, false, {}, {}, O::Logo},
        GateCase{"MaintenanceWithoutStoredRecord",
                 "1.4.2",
                 "1.4.2",
                 false,
                 true,
                 {},
                 std::vector<std::string>{"운영자"},
                 O::Logo},
        GateCase{"MaintenanceEmptyNickName", "1.4.2", "1.4.2", false, true, "", std::vector<std::string>{"운영자"},
                 O::Maintenance, R::Confirm, false, true},
        GateCase{"MaintenanceIsCaseSensitive", "1.4.2", "1.4.2", false, true, "Tester",
                 std::vector<std::string>{"tester"}, O::Maintenance, R::Confirm, false, true},
        GateCase{"MaintenanceOtherAnswerStays", "1.4.2", "1.4.2", false, true, "Tester",
                 std::vector<std::string>{"tester"}, O::Maintenance, R::No},
        GateCase{"MaintenanceLetsTheWhiteListThrough", "1.4.2", "1.4.2", false, true, "운영자",
                 std::vector<std::string>{"운영자"}, O::Logo},
        GateCase{"MaintenanceWithoutWhiteList", "1.4.2", "1.4.2", false, true, "Tester", std::nullopt, O::Logo},
        GateCase{"ForcedBeatsMaintenance", "1.0.9", "1.0.10", true, true, "Tester", std::vector<std::string>{"x"},
                 O::ForcedUpdate, R::Confirm, true, true}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(StateInitTest, FailedConfigurationDownloadAsksAndRetryRepeatsIt) {
  Start("1.4.2", std::nullopt, std::nullopt, 503);
  ASSERT_TRUE(WaitForPopup());
  EXPECT_EQ(PopupTitle(), TxtMgr::Get("Network_Timeout"));
  EXPECT_EQ(PopupText(), TxtMgr::Get("Network_Error_Message"));
  // Pins which answer means what: Yes carries Retry and No carries Restart.
  EXPECT_EQ(Popup()->txtYes->text, TxtMgr::Get("Retry"));
  EXPECT_EQ(Popup()->txtNo->text, TxtMgr::Get("Restart"));

  // The good document is in place before the answer, so reaching StateLogo proves that the
  // download was repeated.
  host_->server().SetContent(ConfigPath("1.4.2"), 200, ConfigDocument("1.4.2", false, false, std::nullopt));
  Popup()->onResult(UI::ePopupResult::Yes);
  EXPECT_TRUE(LogoStarted("1.4.2"));
}

// A configuration one byte over its size limit is refused like a failed download before it is read, though it is a
// good document; one of exactly the limit is taken.
TEST_F(StateInitTest, AConfigurationOverItsSizeLimitIsAskedAboutUnread) {
  // The 503 serves just to bring up the question; each Retry after it fetches whatever document
  // was set last.
  Start("1.4.2", std::nullopt, std::nullopt, 503);
  ASSERT_TRUE(WaitForPopup());
  std::string document = ConfigDocument("1.4.2", false, false, std::nullopt);
  const std::string origin = host_->server().baseUrl();
  // The placeholder, 8 characters long, is replaced here because a later replacement by the
  // backend would change the size being measured.
  for (size_t at = document.find("{origin}"); at != std::string::npos; at = document.find("{origin}"))
    document.replace(at, 8, origin);
  // Trailing blanks keep it a well-formed document of any size.
  const auto ofSize = [&](size_t size) { return document + std::string(size - document.size(), ' '); };

  host_->server().SetContent(ConfigPath("1.4.2"), 200, ofSize(platform::kMaxConfigBytes + 1));
  // Clears messages left from the 503, so the one awaited below has to come from this retry.
  host_->log().Clear();
  Popup()->onResult(UI::ePopupResult::Yes);
  // Waits for the log and not for the popup, which might still be showing from the first question.
  ASSERT_TRUE(host_->WaitFor([&] { return host_->log().Contains("over the limit"); }));
  // The question is asked again on the same popup.
  host_->RunFrames(3);
  ASSERT_TRUE(WaitForPopup());
  // This is the message an unreadable document causes, so its absence shows that the size check
  // came before parsing.
  EXPECT_FALSE(host_->log().Contains("Exception in config file."));
  EXPECT_EQ(host_->host().Config(), nullptr);

  // The limit itself is still accepted, which makes the bound inclusive.
  host_->server().SetContent(ConfigPath("1.4.2"), 200, ofSize(platform::kMaxConfigBytes));
  Popup()->onResult(UI::ePopupResult::Yes);
  EXPECT_TRUE(LogoStarted("1.4.2"));
  EXPECT_NE(host_->host().Config(), nullptr);
}

TEST_F(StateInitTest, UnreadableConfigurationIsAskedAboutLikeAFailedDownload) {
  // One body is not JSON at all; the other parses but lacks the remaining sections. Both have to
  // lead to the same question.
  for (const char* body : {"{not json", R"({"version_check": {"asset_version": 1}})"}) {
    SCOPED_TRACE(body);
    Start("1.4.2", std::string(body));
    ASSERT_TRUE(WaitForPopup());
    EXPECT_EQ(PopupTitle(), TxtMgr::Get("Network_Timeout"));
    EXPECT_TRUE(host_->log().Contains("Exception in config file. -> "));
    EXPECT_EQ(host_->host().Config(), nullptr);
    // Restart ends this round in StateReset before the next Start replaces the host.
    Popup()->onResult(UI::ePopupResult::No);
    host_->RunFrames(2);
    EXPECT_EQ(host_->host().CurrentStateId(), EGameState::Reset);
  }
}

TEST_F(StateInitTest, FailedBundleListAsksAndRestartGoesToStateReset) {
  // The configuration succeeds and the bundle list answers 404, so the popup belongs to the second
  // download.
  Start("1.4.2", ConfigDocument("1.4.2", false, false, std::nullopt), std::nullopt, 200, 404);
  ASSERT_TRUE(WaitForPopup());
  EXPECT_EQ(PopupTitle(), TxtMgr::Get("Network_Timeout"));
  Popup()->onResult(UI::ePopupResult::No);
  host_->RunFrames(2);
  EXPECT_EQ(host_->host().CurrentStateId(), EGameState::Reset);
}

}  // namespace
