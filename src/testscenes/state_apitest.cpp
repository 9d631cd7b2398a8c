/*
 * Init starts a routine that loads the resource list, links the request layer, loads texts and
 * tables, selects the QA server and fetches the contents configuration. Only then does it sign in,
 * and a successful answer asks for the survey popup. The routine and the sign-in callback hold the
 * screen weakly, since either can outlast it. A change that goes through OnLoad gets an error code
 * instead of a loading routine.
 */
#include "testscenes/state_apitest.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/ui_base.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/config/app_config.h"
#include "content/config/client_settings.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/pelko_network.h"
#include "platform/log/debug.h"
#include "services/boot/request_layer_links.h"

namespace Test {

namespace {
constexpr int kNoLoadingRoutine = -1;
constexpr const char* kSurveyPopup = "UI_Popup_Survey";
}  // namespace

void StateAPITest::Init(IGame& game) {
  AbstractGameState::Init(game);
  // Without both interfaces no routine starts, so nothing is loaded and no sign-in is tried.
  if (!iUI || !iApp) return;
  game.SurrogateMono().StartRoutine(JobInit(weak_from_this(), *iUI, *iApp));
}

platform::Routine StateAPITest::JobInit(std::weak_ptr<AbstractGameState> self, IGameUI& ui, IGameApplication& app) {
  AssetInfo& assetInfo = AssetInfo::Instance();
  assetInfo.Initialize(&app);
  co_await assetInfo.Load(ui);
  // The screen may be gone after the wait; stopping here leaves the shared managers and the server
  // choice below untouched.
  if (self.expired()) co_return;

  LinkRequestLayer(ui);
  auto source = [](const std::string& name) { return AssetManager::Instance().LoadTextAsset(name); };
  TxtMgr::Load(TxtMgr::eLanguageCode::ko, source);
  DataManager::Instance().LoadAllData(source);
  if (AppConfig* config = app.Config())
    PelkoNetwork::Transaction::ChooseServerAddress(config->server_info.qa_server_address);
  PelkoNetwork::Transaction::TARGE = PelkoNetwork::Transaction::eTarget::QA;

  co_await app.DownloadContentsConfigTask();
  // The lock keeps the screen alive through SignIn; the cast is needed because the weak pointer is
  // of the base type.
  if (auto state = std::dynamic_pointer_cast<StateAPITest>(self.lock())) state->SignIn();
}

void StateAPITest::SignIn() {
  if (!iUser || !iApp) return;
  iUser->GetUserInfoPrefs();
  const std::string& nickName = iApp->Settings().apiTestNickName;
  if (nickName.empty()) {
    Debug::LogError("StateAPITest: no test account in the settings (apiTestNickName)");
    return;
  }
  std::weak_ptr<AbstractGameState> self = weak_from_this();
  iUser->Login(nickName, [self](int result) {
    auto state = std::dynamic_pointer_cast<StateAPITest>(self.lock());
    if (!state) return;
    // Stored before the check below, so loginResult() also reports failure codes; it stays empty
    // until an answer comes.
    state->loginResult_ = result;
    // A failed sign-in shows nothing further.
    if (result != 0 || !state->iUI) return;
    state->iUI->GetUIAsyncByTypeName(kSurveyPopup, [](platform::GameObject* go) {
      if (auto* popup = go ? go->GetComponent<UI::Base>() : nullptr) popup->Show();
    });
  });
}

void StateAPITest::Resume() { Debug::LogError("StateAPITest.Resume is not supported"); }

platform::Routine StateAPITest::OnLoad(IGame& game) {
  Set(game);
  Debug::LogError("StateAPITest has no loading routine: enter it with a plain change");
  ErrorWhenLoad = kNoLoadingRoutine;
  co_return;
}

platform::Routine StateAPITest::OnResume() {
  platform::NextFrame frame;
  co_await frame;
}

}  // namespace Test
