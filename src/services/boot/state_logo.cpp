/*
 * Loads the asset bundles behind the logo page, then prepares texts, tables, server choice and
 * world, and hands over to the main screen. OnLoad does the downloading; Init starts Delay, which
 * relies on the loaded bundles and carries on with the same progress value. Delay ends in
 * GoToStateMain on each path, directly or through a login with the stored nickname.
 */
#include "services/boot/state_logo.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/ui_top_fade_in_out.h"
#include "content/assets/asset_manager.h"
#include "content/config/app_config.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/pelko_network.h"
#include "services/agents/firebase_agent.h"
#include "services/agents/google_mobile_ads_agent.h"
#include "services/boot/ui_page_logo.h"
#include "services/world/screen_routes.h"

namespace GameState {

platform::Routine StateLogo::OnResume() {
  platform::NextFrame frame;
  co_await frame;
}

platform::Routine StateLogo::OnLoad(IGame& game) {
  // The qualified call runs just the base set-up. StateLogo's own Init would start Delay before
  // the bundles are there.
  AbstractGameState::Init(game);
  iGame = &game;
  auto& ui = dynamic_cast<IGameUI&>(game);
  uiLogo = co_await ui.GetUIAsyc<UI::UI_Page_Logo>();

  if (uiLogo && HasCmd(StateParam, FIRST_SIBLING)) uiLogo->gameObject().SetAsFirstSibling();
  // A first address from the embedded texts; Delay replaces it when a configuration exists.
  PelkoNetwork::Transaction::ChooseServerAddress(TxtMgr::Get("SERVER_ADDRESS"));
  if (uiLogo) uiLogo->Show();

  // The page is shown before the cover fades, so it is already in place when the cover clears.
  if (auto* fade = ui.GetUI<UI::UI_Top_FadeInOut>()) co_await fade->JobFadeIn(kFadeSeconds);
  ui.DestroyUI<UI::UI_Top_FadeInOut>();

  progress = 0;
  ShowProgress(0);
  platform::Seconds barWait{kBarStartWaitSeconds};
  co_await barWait;

  AssetManager& assets = AssetManager::Instance();
  co_await assets.LoadAssetBundleInfo(ui);
  progress += kManifestShare;
  ShowProgress(progress);

  // Each call adds an equal part: with a count of 4, a quarter of kBundlesShare. The test for zero
  // keeps the division valid.
  co_await assets.LoadAllAssetBundles(ui, [this](int count, int) {
    if (count > 0) progress += kBundlesShare / static_cast<float>(count);
    ShowProgress(progress);
  });

  if (auto* storage = game.GetWorld<IWorldStorage>()) {
    co_await storage->CreatePoolAll([this](int total, int) {
      if (total > 0) progress += kPoolsShare / static_cast<float>(total);
      ShowProgress(progress);
    });
  }
  if (auto* data = game.GetWorld<IWorldData>()) data->LoadItemTypes();
  ShowProgress(1);
}

void StateLogo::Init(IGame& game) {
  AbstractGameState::Init(game);
  iGame = &game;
  iApplication = dynamic_cast<IGameApplication*>(&game);
  game.SurrogateMono().StartRoutine(Delay());
}

platform::Routine StateLogo::Delay() {
  platform::NextFrame frame;
  co_await frame;
  if (iUI) iUI->LoadToastMessage();
  // A change still under way finishes on its own; stopping the state machine here would also stop the host's
  // other routines (the toast loop, the report queue).
  if (iGameState) {
    platform::Until settled{[this] { return !iGameState->IsChanging(); }};
    co_await settled;
  }

  // Texts and tables are both read through AssetManager, so this has to follow the bundle loading
  // in OnLoad.
  auto source = [](const std::string& name) { return AssetManager::Instance().LoadTextAsset(name); };
  TxtMgr::Load(TxtMgr::CurrentLanguage(), source);
  DataManager::Instance().LoadAllData(source);

  // Without a configuration the address chosen in OnLoad stays and the default choice goes unused.
  AppConfig* config = iApplication ? iApplication->Config() : nullptr;
  const AppConfig::ServerChoice choice = config ? config->SelectServer() : AppConfig::ServerChoice{};
  if (config) {
    PelkoNetwork::Transaction::ChooseServerAddress(choice.address);
    PelkoNetwork::Transaction::TARGE = static_cast<PelkoNetwork::Transaction::eTarget>(choice.target);
    if (iUser) iUser->UsePayPal(config->server_info.usePayPal);
  }

  if (iApplication) {
    platform::Task<platform::Unit> contents = iApplication->DownloadContentsConfigTask();
    co_await contents;
  }

  // The session record always exists here, so "no stored record" is asked of the store: a first start or an
  // unreadable record gets a fresh one, stored protected.
  std::shared_ptr<UserPrefs> prefs = iUser && iUser->HasStoredUserInfo() ? iUser->GetUserInfoPrefs() : nullptr;

  FirebaseAgent& firebase = FirebaseAgent::Instance();
  firebase.InitializeAttribution();
  firebase.SetWorld(iUser);
  GoogleMobileAdsAgent::Create();
  if (iGame) iGame->InitializeWorld();
  firebase.SetWorld(iUser);

  // A fresh record has no nickname to log in with, so this path saves it and goes straight to the
  // main screen.
  if (!prefs) {
    firebase.SubscribeNotice();
    if (iUser) {
      iUser->SetUser(std::make_shared<UserPrefs>());
      iUser->SaveUserInfoPrefs();
    }
    progress += kDelayShare;
    ShowProgress(progress);
    GoToStateMain();
    co_return;
  }

  progress += kDelayShare;
  ShowProgress(progress);
  firebase.SubscribeNotice();
  if (iUser) iUser->SetUser(prefs);
  if (prefs->nickName.empty()) {
    GoToStateMain();
    co_return;
  }
  // The result is ignored: the main screen follows a refused login as well as an accepted one.
  TryLogin([this](bool) { GoToStateMain(); });
}

// Without a user it reports false at once. Otherwise result 0 reports true and keeps the record,
// kLoginServerError reports false and keeps it, and any other result reports false after saving an
// empty record in its place.
void StateLogo::TryLogin(std::function<void(bool)> onComplete) {
  if (!iUser || !iUser->User()) {
    if (onComplete) onComplete(false);
    return;
  }
  IWorldUser* user = iUser;
  iUser->Login(iUser->User()->nickName, platform::BindToOwner<int>(Ref(), [user, onComplete](int result) {
                 // Only the server's readable refusal drops the stored sign-in; without a readable answer it stays for
                 // the next start.
                 if (result != 0 && result != IWorldUser::kLoginServerError) {
                   user->SetUser(std::make_shared<UserPrefs>());
                   user->SaveUserInfoPrefs();
                 }
                 if (onComplete) onComplete(result == 0);
               }));
}

// Lets plain callbacks, which cannot await, start the closing routine.
void StateLogo::GoToStateMain() {
  if (iGame) iGame->SurrogateMono().StartRoutine(GoToStateMainImpl());
}

platform::Routine StateLogo::GoToStateMainImpl() {
  if (!iUI) co_return;
  if (auto* fade = iUI->GetUI<UI::UI_Top_FadeInOut>()) {
    fade->SetColor(platform::Color::White());
    fade->Show();
    // The page is hidden after this wait, so the swap to the loading view happens behind the
    // cover.
    co_await fade->JobFadeOut(kFadeSeconds);
  }
  if (uiLogo) uiLogo->Hide();
  iUI->ShowLoadingUI(false, true);
  auto param = std::make_shared<LoadStateParam>(STOP_TWEENING | FADE_IN_LAST | FIRST_SIBLING);
  // The main screen's state type comes from the routing table; without a route no change is
  // started.
  auto* routing = iGameState ? iGameState->GetWorld<IWorldRouting>() : nullptr;
  if (const StateType* main = routing ? routing->Routes().Target(eScreenTarget::Main) : nullptr)
    iGameState->ChangeStateAsync(*main, param, nullptr, true);
}

void StateLogo::ShowProgress(float value) {
  // The progress is a sum of float shares, so a total such as 1.02 is shown as 1.
  if (uiLogo && uiLogo->SldLoadingBar()) uiLogo->SldLoadingBar()->SetValue(std::clamp(value, 0.0f, 1.0f));
}

// A second call does nothing. The page is removed while iUI is at hand and the pointer is cleared,
// so the null checks elsewhere skip it; the base part comes last.
void StateLogo::Dispose(bool disposing) {
  if (disposedOnce_) return;
  disposedOnce_ = true;
  if (disposing && uiLogo) {
    uiLogo->Dispose();
    if (iUI) iUI->DestroyUI(uiLogo);
    uiLogo = nullptr;
  }
  AbstractGameState::Dispose(disposing);
}

}  // namespace GameState
