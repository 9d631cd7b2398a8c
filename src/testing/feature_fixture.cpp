/*
 * Drives a whole client in-process for tests: it builds a host from composed option changes, signs
 * in over the loopback backend, moves to a screen and then acts on nodes by path or text. Start is
 * the base of each boot variant, and Boot, the relaunch pair and the content boot add steps around
 * it. Waiting goes through the host's frame loop, so nothing progresses unless a helper runs
 * frames. Helpers record a failure and return false or an empty value, so callers have to stop on
 * that themselves. The request helpers read the backend's log, which Start and Boot clear when
 * they finish.
 */
#include "testing/feature_fixture.h"

#include <unistd.h>

#include <set>

#include "app/controls/zr_input_field.h"
#include "app/states/abstract_game_state.h"
#include "app/views/ui_toast_message.h"
#include "backend/stores/account_store.h"
#include "client/client_root.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/config/contents_config.h"
#include "content/tables/data_manager.h"
#include "home/main/state_main.h"
#include "platform/image/image_encoder.h"
#include "platform/prefs/preference_store.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "services/world/world.h"

namespace testhost {

TestHost::Options FeatureFixture::HostOptions() {
  TestHost::Options options = WithRealBackend();
  // The pages are compiled in; a feature test needs no bundle download to show them.
  options.registerTemplates = RegisterClientPages;
  return options;
}

FeatureFixture::Configure FeatureFixture::WithMemoryMB(int memoryMB) {
  return [memoryMB](TestHost::Options& options) { options.device.memoryMB = memoryMB; };
}

FeatureFixture::Configure FeatureFixture::WithPreference(std::string key, int value) {
  return [key = std::move(key), value](TestHost::Options& options) {
    // The previous hook is kept and called first, so several preferences can be stacked through
    // Both instead of the last one replacing the rest. If two of them set the same key, the later
    // one wins.
    auto earlier = std::move(options.presetPrefs);
    options.presetPrefs = [earlier, key, value](platform::PreferenceStore& prefs) {
      if (earlier) earlier(prefs);
      prefs.SetInt(key, value);
    };
  };
}

FeatureFixture::Configure FeatureFixture::Both(Configure first, Configure second) {
  // Either part may be null and is then skipped. Both parts edit the same options object, so
  // second sees, and can override, what first set.
  return [first = std::move(first), second = std::move(second)](TestHost::Options& options) {
    if (first) first(options);
    if (second) second(options);
  };
}

void FeatureFixture::Start(Who who) { Start(who, nullptr); }

void FeatureFixture::Start(Who who, const Configure& configure) {
  // One client at a time: the old one's runtime and single instances go before the new one's come.
  host_.reset();
  TestHost::Options options = HostOptions();
  if (configure) configure(options);
  host_ = std::make_unique<TestHost>(std::move(options));
  if (who != Who::Guest) {
    // Here who can only be SampleUser or SampleWriter, since guests skip this block and stay
    // signed out.
    const char* nickname = who == Who::SampleUser ? kSampleNickname : backend::AccountStore::kSampleWriterNickname;
    backend::Account account;
    account.nickname = nickname;
    // A client started again over the same backend signs in to the account the first one had.
    if (!server().FindAccount(nickname)) server().SeedAccount(account);
    // The optional tells "no answer yet" from an answer of 0, which is the success code checked
    // below. The callback writes into this local, so the wait has to happen within this scope.
    std::optional<int> result;
    world().Login(nickname, [&result](int r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the sample user's sign-in"));
    ASSERT_EQ(*result, 0) << "the sample user's sign-in was refused";
    // The sign-in's follow-up requests go out one after another; they are over once the wire stays quiet.
    ASSERT_TRUE(WaitForQuietWire("the sign-in's requests to end"));
  }
  ForgetRequests();
}

// Counts consecutive idle checks and starts over at zero as soon as an exchange is in flight. With
// a limit of 10, nine idle checks followed by a busy one need ten more idle ones, so a short gap
// between two chained requests does not end the wait.
bool FeatureFixture::WaitForQuietWire(const std::string& what) {
  int quietFrames = 0;
  return RunUntil(
      [&] {
        quietFrames = host_->ExchangesInFlight() == 0 ? quietFrames + 1 : 0;
        return quietFrames >= kQuietFrames;
      },
      what);
}

bool FeatureFixture::GoToMain(int cmd) {
  gm().ChangeStateAsync<GameState::StateMain>(std::make_shared<LoadStateParam>(cmd));
  return WaitForState("StateMain") && Settle();
}

void FeatureFixture::Boot(Who who) { Boot(who, nullptr); }

// The kept backend and preferences file are applied after the caller's configure, so a test cannot
// replace them by accident. They are read through this when the options are built, which means
// keptServer_ and prefsFile_ must be set before Boot runs.
FeatureFixture::Configure FeatureFixture::Relaunchable(const Configure& configure) {
  return [this, configure](TestHost::Options& options) {
    if (configure) configure(options);
    options.keptServer = keptServer_.get();
    options.prefsFile = prefsFile_;
  };
}

// The backend is created and started, and the preferences path chosen, before Boot, because the
// host only borrows the backend pointer. The fixture keeps ownership of both so that they outlast
// host_.
void FeatureFixture::BootRelaunchable(Who who, const Configure& configure) {
  backend::Backend::Options b;
  b.snsauth = TestHost::kTestVerifyKey;
  keptServer_ = std::make_unique<backend::Backend>(b);
  keptServer_->Start();
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id and test name keep test processes running side by side from sharing a file:
  // process 4711 running Resumes gets lumendeck-prefs-4711-Resumes.db. A file left under that name
  // is removed so the first boot starts without old preferences.
  prefsFile_ = std::filesystem::temp_directory_path() /
               ("lumendeck-prefs-" + std::to_string(::getpid()) + "-" + test->name() + ".db");
  std::filesystem::remove(prefsFile_);
  Boot(who, Relaunchable(configure));
}

// While whileDown runs, host_ is null: it may use server(), which resolves to the kept backend,
// but not host(), gm() or world(). The boot that follows finds the account already on that
// backend, so Start signs in to it without seeding another.
void FeatureFixture::KillAndBoot(Who who, const Configure& configure, const std::function<void()>& whileDown) {
  ASSERT_TRUE(keptServer_) << "BootRelaunchable first";
  host_.reset();
  if (whileDown) whileDown();
  Boot(who, Relaunchable(configure));
}

// The client goes first, since it still points at the kept backend and has the preferences file in
// use. Then the backend stops and the file is deleted together with the SQLite side files that may
// sit next to it. A test that never called BootRelaunchable has an empty path and deletes nothing;
// the error_code overload keeps a failed removal from throwing out of the destructor.
FeatureFixture::~FeatureFixture() {
  host_.reset();
  if (keptServer_) keptServer_->Stop();
  std::error_code ignored;
  if (prefsFile_.empty()) return;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    std::filesystem::remove(prefsFile_.string() + suffix, ignored);
}

void FeatureFixture::Boot(Who who, const Configure& configure) {
  Start(who, configure);
  // A failed ASSERT inside Start returns only from Start, so the failure has to be checked here
  // before going on to the main screen.
  if (HasFatalFailure()) return;
  ASSERT_TRUE(GoToMain());
  // The main screen's own requests (its first home modules, the alarm dot) are not the test's.
  ASSERT_TRUE(WaitForQuietWire("the main screen's requests to end"));
  ForgetRequests();
}

// Edits a copy and hands that over, leaving the configuration object currently in use unchanged.
// Both flags move together.
void FeatureFixture::SetNativeAds(bool on) {
  auto config = std::make_shared<ContentsConfig>(*gm().GetContentsConfig());
  config->config.isShowAds = on;
  config->config.isShowAdsGoogleNative = on;
  gm().SetContentsConfig(std::move(config));
}

World& FeatureFixture::world() { return *gm().CurrentWorld(); }

// The name comes from the state registry, the same one Open looks className up in, so the two can
// be compared directly.
std::string FeatureFixture::CurrentStateName() {
  GameState::AbstractGameState* current = gm().CurrentState();
  return current ? gm().stateRegistry().ClassNameOf(*current) : std::string();
}

// Records a non-fatal failure on timeout, so the test body continues unless the caller acts on the
// false result.
bool FeatureFixture::RunUntil(const std::function<bool()>& pred, const std::string& what, double maxSeconds) {
  platform::Result<void> done = host_->RunFramesUntil(pred, maxSeconds);
  if (!done) ADD_FAILURE() << "waiting for " << what << ": " << done.error();
  return done.ok();
}

bool FeatureFixture::Settle() {
  return RunUntil([this] { return !gm().IsChanging(); }, "the screen change to end");
}

// Both conditions must hold at the same check, so a screen that is current but still changing does
// not count. It bypasses RunUntil so that the failure can also name the screen that was current
// when time ran out.
bool FeatureFixture::WaitForState(const std::string& className) {
  platform::Result<void> current =
      host_->RunFramesUntil([&] { return !gm().IsChanging() && CurrentStateName() == className; }, kMaxWaitSeconds);
  if (!current)
    ADD_FAILURE() << "waiting for " << className << " to be the current screen: " << current.error()
                  << "; the current screen is " << (CurrentStateName().empty() ? "none" : CurrentStateName());
  return current.ok();
}

bool FeatureFixture::Open(const std::string& className, std::shared_ptr<AbstractGameStateParam> param) {
  // An unregistered name fails at once instead of using up the full wait.
  if (!gm().stateRegistry().Find(className)) {
    ADD_FAILURE() << "no screen class " << className << " is registered";
    return false;
  }
  if (!param) param = std::make_shared<LoadStateParam>();
  // The current screen is recorded as the sender, replacing any senderState the caller had put in
  // param. The link is taken from weak_from_this, and with no current screen the field is left as
  // it was.
  if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
  gm().PushStateAsync(className, param, nullptr);
  return WaitForState(className);
}

bool FeatureFixture::OpenByTaps(std::initializer_list<std::string> paths, const std::string& className) {
  for (const std::string& path : paths)
    if (!Tap(path) || !Settle()) return false;
  return WaitForState(className);
}

std::optional<backend::RecordedRequest> FeatureFixture::WaitForRequest(const std::string& path) {
  std::optional<backend::RecordedRequest> found;
  // The result of RunUntil is not needed: found stays empty exactly when the wait timed out, and
  // the failure is recorded by then.
  RunUntil(
      [&] {
        for (backend::RecordedRequest& r : server().Requests())
          if (r.path == path) {
            found = std::move(r);
            return true;
          }
        return false;
      },
      "a request to " + path);
  return found;
}

std::optional<std::string> FeatureFixture::Field(const std::string& path, const std::string& name) {
  std::optional<backend::RecordedRequest> request = WaitForRequest(path);
  return request ? request->Field(name) : std::nullopt;
}

// Reads the log as it stands without running frames, so an empty result is not a failure. Wait for
// the request or for a quiet wire first if it may still be on its way.
std::vector<backend::RecordedRequest> FeatureFixture::RequestsTo(const std::string& path) {
  std::vector<backend::RecordedRequest> found;
  for (backend::RecordedRequest& r : server().Requests())
    if (r.path == path) found.push_back(std::move(r));
  return found;
}

std::vector<std::string> FeatureFixture::PathsInOrder() {
  std::vector<std::string> paths;
  for (const backend::RecordedRequest& r : server().Requests()) paths.push_back(r.path);
  return paths;
}

std::vector<std::string> FeatureFixture::PathsInOrderBesideTheWorkroom() {
  // Compared as whole paths, so a longer path that merely starts with one of these is kept. The
  // order of the remaining paths does not change.
  static const std::set<std::string> kWorkroom = {"/api/myworldmakelist", "/api/worldauthlist",
                                                  "/api/mybookwritinglist", "/api/mybooklist1",
                                                  "/api/worldpagehome/itemlistdetail_user_key"};
  std::vector<std::string> paths = PathsInOrder();
  std::erase_if(paths, [](const std::string& p) { return kWorkroom.contains(p); });
  return paths;
}

// Shared by Tap and TapText; name is used only in the messages. The frame after a successful click
// lets its effects begin, but a screen change may still be running on return, which is why
// OpenByTaps also calls Settle.
bool FeatureFixture::Tapped(platform::GameObject* node, const std::string& name) {
  if (!node) {
    ADD_FAILURE() << "no node " << name << " to tap";
    return false;
  }
  if (host_->Tap(node) != platform::TapResult::Clicked) {
    ADD_FAILURE() << "the tap on " << name << " reached nothing";
    return false;
  }
  host_->RunFrames(1);
  return true;
}

bool FeatureFixture::Tap(const std::string& path) { return Tapped(host_->Find(path), path); }

bool FeatureFixture::TapLink(const std::string& path, const std::string& linkId) {
  if (!host_->Find(path)) {
    ADD_FAILURE() << "no node " << path << " to tap a link in";
    return false;
  }
  if (host_->TapLink(path, linkId) != platform::TapResult::Clicked) {
    ADD_FAILURE() << "the tap on the link \"" << linkId << "\" in " << path << " reached nothing";
    return false;
  }
  host_->RunFrames(1);
  return true;
}

bool FeatureFixture::TapText(const std::string& text) { return Tapped(FindText(text), "\"" + text + "\""); }

bool FeatureFixture::Type(const std::string& path, const std::string& text) {
  if (!Tap(path)) return false;
  // The node is looked up after the tap, not before, because the tap ran a frame that may have
  // changed the tree. The input may sit on the node itself or on a descendant.
  platform::GameObject* node = host_->Find(path);
  ZRInputField* field = node ? node->GetComponentInChildren<ZRInputField>() : nullptr;
  if (!field || !field->nativeInput || !field->nativeInput->Type(text)) {
    ADD_FAILURE() << path << " takes no text input";
    return false;
  }
  host_->RunFrames(1);
  return true;
}

bool FeatureFixture::Drag(const std::string& path, float dx, float dy) {
  platform::Result<void> done = host_->Drag(path, platform::Vector2{dx, dy});
  if (!done) ADD_FAILURE() << done.error();
  return done.ok();
}

bool FeatureFixture::Drag(const std::string& fromPath, const std::string& toPath, double holdSeconds) {
  platform::Result<void> done = host_->Drag(fromPath, toPath, holdSeconds);
  if (!done) ADD_FAILURE() << done.error();
  return done.ok();
}

bool FeatureFixture::ScrollTo(const std::string& path, float vertical) {
  platform::GameObject* node = host_->Find(path);
  // Looks only at the node itself, not its children, so path must name the object that carries the
  // ScrollRect.
  auto* scroll = node ? node->GetComponent<platform::ScrollRect>() : nullptr;
  if (!scroll) {
    ADD_FAILURE() << "no scroll view at " << path;
    return false;
  }
  scroll->SetVerticalNormalizedPosition(vertical);
  host_->RunFrames(1);
  return true;
}

}  // namespace testhost

namespace testhost {

backend::Fault Replying(std::string body) {
  backend::Fault f;
  f.kind = backend::Fault::Status;
  f.status = 200;
  f.body = std::move(body);
  return f;
}

}  // namespace testhost

namespace testhost {

// The order matters: Boot brings up the backend and the client, the download URL is set before the
// loading routine starts, and the tables are read only once the bundles have arrived.
bool FeatureFixture::BootWithContentTables(Who who) {
  // The asset version the loopback backend's configuration names.
  constexpr int kAssetVersion = 1;
  Boot(who, Both(WithPreference("Tutorial", 1), [](TestHost::Options& o) { o.realStartup = true; }));
  // The bundle list is awaited before the bundles it describes. The routine captures nothing and
  // receives the UI as a parameter, so its frame does not depend on the lambda object.
  auto load = [](IGameUI& ui) -> platform::Routine {
    co_await AssetManager::Instance().LoadAssetBundleInfo(ui);
    co_await AssetManager::Instance().LoadAllAssetBundles(ui);
  };
  // For an app version string of 2.3.0 the URL is the backend's base followed by
  // /storage/bundles/android/v2.3.0/1.
  AssetManager::DOWNLOAD_URL = server().baseUrl() + "/storage/bundles/android/v" + AssetInfo::AppVersionString() + "/" +
                               std::to_string(kAssetVersion);
  std::shared_ptr<const bool> loaded = host().StartOnHost(load(gm()));
  if (!RunUntil([&] { return *loaded; }, "the bundles")) return false;
  DataManager::Instance().LoadAllData(
      [](const std::string& name) { return AssetManager::Instance().LoadTextAsset(name); });
  // The start-up screens skipped would have lifted the start's fade cover, which takes every touch.
  gm().DestroyUIByTypeName("UI_Top_FadeInOut");
  host().RunFrames(1);
  return true;
}

void StoredContentFixture::BootWithContent(Who who) { ASSERT_TRUE(BootWithContentTables(who)); }

}  // namespace testhost

namespace testhost {

std::string PngBytes(int width, int height) {
  platform::Texture t;
  t.width = width;
  t.height = height;
  t.format = platform::Texture::Format::RGB24;
  // Three bytes per pixel to match RGB24, so a 4 by 2 picture takes 24 bytes; equal channel values
  // give the grey. The cast makes the product size_t rather than int. If encoding fails, the
  // result is an empty string.
  t.pixels.assign(static_cast<size_t>(width) * height * 3, 90);
  return platform::EncodeToPNG(t).value_or(std::string());
}

}  // namespace testhost

// The sprite pool, for the picture helper below.
#include "app/pools/object_pool_mgr.h"
#include "app/pools/sprite_pool.h"

namespace testhost {

int PictureRenters(const std::string& address, int maxSize) {
  return PictureRentersIfAsked(address, maxSize).value_or(0);
}

// Nothing comes back if the pool manager, the sprite pool or the entry for this address and size
// does not exist. A result of 0 therefore means the entry exists but has no renters, a difference
// PictureRenters drops.
std::optional<int> PictureRentersIfAsked(const std::string& address, int maxSize) {
  auto* pools = ZRPool::ObjectPoolMgr::Existing();
  auto* pool = pools ? pools->FindSpritePool() : nullptr;
  auto unit = pool ? pool->Find(address, maxSize) : nullptr;
  if (!unit) return std::nullopt;
  return unit->rentCount;
}

}  // namespace testhost

namespace testhost {

// Samples once after each frame and adds a text only when it differs from the last one added.
// Frames showing A, A, B, A give A, B, A, while A, hidden, A gives a single A, because hidden
// frames are skipped without resetting the comparison.
std::vector<std::string> ToastsShown(TestHost& host, int frames) {
  std::vector<std::string> seen;
  for (int i = 0; i < frames; ++i) {
    host.RunFrames(1);
    platform::GameObject* go = host.Find("UICanvas/TopPanel/UI_Toast_Message");
    auto* t = go ? go->GetComponent<UI::UI_Toast_Message>() : nullptr;
    if (!t || !go->activeSelf()) continue;
    // The toast has two labels, and the active state of objSingleMessage decides which one holds
    // the text on screen.
    const std::string text = t->objSingleMessage->activeSelf() ? t->textSingleMessage->text : t->textMessage->text;
    if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
  }
  return seen;
}

}  // namespace testhost
