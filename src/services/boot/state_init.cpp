/*
 * Runs the first start-up steps as one routine and ends either in StateLogo or at a gate that
 * holds the user. Init starts JobInit, which loads the asset information, raises a white cover,
 * links the request layer and then awaits at most one gate. A gate shows a popup and sleeps on a
 * TaskSource that the popup's callback completes. The load has to come before the gates, because
 * they decide from the versions, flags and white list it brings.
 */
#include "services/boot/state_init.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "app/views/ui_top_fade_in_out.h"
#include "content/assets/asset_info.h"
#include "content/config/app_config.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/pelko_network.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/task.h"
#include "services/agents/facebook_agent.h"
#include "services/agents/firebase_agent.h"
#include "services/boot/request_layer_links.h"
#include "services/boot/state_logo.h"

namespace GameState {

namespace {

// A popup's answer, kept apart from the routine so a late answer touches nothing that has gone; the routine
// awaits it without looking every frame.
using Answer = platform::TaskSource<UI::ePopupResult>;

// Returns null when the popup cannot be shown. Callers must then end without awaiting the answer,
// since no callback exists that could complete it.
UI::UI_Popup_Common_Embedded* ShowGatePopup(IGameUI& ui, const std::string& title, const std::string& content,
                                            UI::ePopupBtnType type, const Answer& answer) {
  auto* popup = ui.ShowUI<UI::UI_Popup_Common_Embedded>();
  if (!popup) return nullptr;
  popup->Set(title, content, type);
  popup->onResult = [answer](UI::ePopupResult r) { answer.SetResult(r); };
  return popup;
}

}  // namespace

// JobInit keeps the game by reference across its waits, so the game has to outlive the routine.
void StateInit::Init(IGame& game) {
  AbstractGameState::Init(game);
  game.SurrogateMono().StartRoutine(JobInit(game));
}

platform::Routine StateInit::OnResume() {
  Debug::LogError("StateInit.OnResume is not implemented: the state is entered only with a plain change");
  co_return;
}

platform::Routine StateInit::OnLoad(IGame& /*game*/) {
  Debug::LogError("StateInit.OnLoad is not implemented: the state is entered only with a plain change");
  co_return;
}

void StateInit::Dispose() {
  AbstractGameState::Dispose();
  disposed = true;
}

platform::Routine StateInit::JobInit(IGame& game) {
  platform::Runtime& runtime = platform::Runtime::Instance();
  // Both casts look for further interfaces on the same game object. Without either one the routine
  // ends before it touches the preferences.
  auto* ui = dynamic_cast<IGameUI*>(&game);
  auto* application = dynamic_cast<IGameApplication*>(&game);
  if (!ui || !application) co_return;

  // Saved before the downloads begin, so a failed or abandoned start still leaves the identifier
  // stored.
  runtime.prefs().SetString(kIdentifierKey, runtime.device().DeviceUniqueIdentifier());
  runtime.prefs().Save();

  AssetInfo& assetInfo = AssetInfo::Instance();
  assetInfo.Initialize(application);
  co_await assetInfo.Load(*ui);
  // "Restart" was chosen on a failed download: the restart has begun and this start-up is over.
  if (assetInfo.RestartRequested()) co_return;
  // The request layer keeps the image and video storage addresses the configuration names.
  if (AppConfig* config = application->Config()) {
    // Without a configuration both paths keep the values they had.
    PelkoNetwork::Transaction::CDN_IMG_PATH = config->cdn_check.cdn_img_url;
    PelkoNetwork::Transaction::CDN_MOV_PATH = config->cdn_check.cdn_mov_url;
  }

  if (auto* fade = ui->GetUI<UI::UI_Top_FadeInOut>()) {
    fade->SetColor(platform::Color::White());
    fade->Show();
  }
  platform::Seconds cover{kCoverWaitSeconds};
  co_await cover;

  LinkRequestLayer(*ui);

  FacebookAgent& facebook = FacebookAgent::Instance();
  // The callback's bool is ignored: start-up goes on whatever it reports, but not before it has
  // been called.
  if (!facebook.IsInitFinished) {
    platform::TaskSource<> fetched;
    facebook.FetchDeferredAppLinkData([fetched](bool) { fetched.SetResult({}); });
    co_await fetched.GetTask();
  }

  FirebaseAgent::Instance().SetAnalyticsCollectionEnabled();

  // The order is the priority. Installed 1.0.9 against store 1.0.10 with both force and
  // maintenance on ends in the forced update, and the optional update is what remains when no
  // earlier test applies.
  if (assetInfo.ForceUpdate()) {
    co_await ForcedUpdate(game);
  } else if (HeldByMaintenance(game)) {
    co_await Maintenance(game);
  } else if (assetInfo.IsValidVersion()) {
    GoToStateLogo(game);
  } else {
    co_await OptionalUpdate(game);
  }
}

// Every missing piece lets the user through: no maintenance, no stored record, or no white list in
// the configuration. The comparison is exact, so a stored "Tester" is held back by a list that has
// "tester".
bool StateInit::HeldByMaintenance(IGame& game) {
  AssetInfo& assetInfo = AssetInfo::Instance();
  if (!assetInfo.IsPM()) return false;
  auto* user = game.GetWorld<IWorldUser>();
  if (!user || !user->HasStoredUserInfo()) return false;
  std::shared_ptr<UserPrefs> prefs = user->GetUserInfoPrefs();
  if (!prefs) return false;
  // A failed reference cast would throw, but JobInit has already checked this interface on the
  // same game.
  AppConfig* config = dynamic_cast<IGameApplication&>(game).Config();
  if (!config || !config->version_check.has_white_list) return false;
  const auto& list = config->version_check.white_list;
  return std::find(list.begin(), list.end(), prefs->nickName) == list.end();
}

platform::Routine StateInit::ForcedUpdate(IGame& game) {
  auto& ui = dynamic_cast<IGameUI&>(game);
  if (auto* fade = ui.GetUI<UI::UI_Top_FadeInOut>()) co_await fade->JobFadeIn(kFadeSeconds);
  // The cover is not needed again, because this gate never goes on to StateLogo.
  ui.DestroyUI<UI::UI_Top_FadeInOut>();
  Answer answer;
  auto* popup = ShowGatePopup(ui, TxtMgr::Get("Notice_Title"), TxtMgr::Get("Notice_Contents"),
                              UI::ePopupBtnType::Confirm, answer);
  if (!popup) co_return;
  popup->SetButtonText(TxtMgr::Get("Notice_Btn"));
  const UI::ePopupResult result = co_await answer.GetTask();
  // Any other answer ends the routine with the app still running and no state change.
  if (result != UI::ePopupResult::Confirm) co_return;
  platform::Device& device = platform::Runtime::Instance().device();
  device.OpenURL(AssetInfo::Instance().AppStoreLink());
  device.Quit();
}

platform::Routine StateInit::Maintenance(IGame& game) {
  auto& ui = dynamic_cast<IGameUI&>(game);
  if (auto* fade = ui.GetUI<UI::UI_Top_FadeInOut>()) co_await fade->JobFadeIn(kFadeSeconds);
  ui.DestroyUI<UI::UI_Top_FadeInOut>();
  Answer answer;
  AssetInfo& assetInfo = AssetInfo::Instance();
  // Description and period are joined without a separator, so a line break between them has to
  // come at the end of the description.
  auto* popup = ShowGatePopup(ui, TxtMgr::Get("Notice_PM_Title"), assetInfo.Description() + assetInfo.Period(),
                              UI::ePopupBtnType::Confirm, answer);
  if (!popup) co_return;
  popup->SetButtonText(TxtMgr::Get("Popup_confirm"));
  const UI::ePopupResult result = co_await answer.GetTask();
  if (result == UI::ePopupResult::Confirm) platform::Runtime::Instance().device().Quit();
}

// The fade view outlives the popup here, unlike in the other two gates, because declining the
// update needs it again as a cover.
platform::Routine StateInit::OptionalUpdate(IGame& game) {
  auto& ui = dynamic_cast<IGameUI&>(game);
  if (auto* fade = ui.GetUI<UI::UI_Top_FadeInOut>()) co_await fade->JobFadeIn(kFadeSeconds);
  Answer answer;
  auto* popup = ShowGatePopup(ui, TxtMgr::Get("Notice_Title"), TxtMgr::Get("Notice_Contents"),
                              UI::ePopupBtnType::YesOrNo, answer);
  if (!popup) co_return;
  popup->SetButtonText(TxtMgr::Get("Notice_Btn"), TxtMgr::Get("Notice_Ok_Btn"));
  const UI::ePopupResult result = co_await answer.GetTask();
  // Only Yes leaves for the store; every other result, not just No, falls through to StateLogo.
  if (result == UI::ePopupResult::Yes) {
    ui.DestroyUI<UI::UI_Top_FadeInOut>();
    platform::Device& device = platform::Runtime::Instance().device();
    device.OpenURL(AssetInfo::Instance().AppStoreLink());
    device.Quit();
    co_return;
  }
  // JobFadeIn has cleared the cover, so it is put up again before the state change begins behind
  // it.
  if (auto* fade = ui.GetUI<UI::UI_Top_FadeInOut>()) {
    fade->SetColor(platform::Color::White());
    fade->Show();
  }
  GoToStateLogo(game);
}

void StateInit::GoToStateLogo(IGame& game) {
  auto& states = dynamic_cast<IGameState&>(game);
  // StateLogo::OnLoad tests FIRST_SIBLING and moves its page to the first place among its
  // siblings.
  auto param = std::make_shared<LoadStateParam>(STOP_TWEENING | FIRST_SIBLING);
  states.ChangeStateAsync<StateLogo>(param, nullptr, true);
}

}  // namespace GameState
