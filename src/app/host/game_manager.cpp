/*
 * Runs the app's host object: Awake prepares the device, canvas, world and services, Start builds
 * the UI and opens the first screen, and OnDestroy takes the views down. Links enter through two
 * methods, meet in TakeDynamicLinkQuery and leave one pending target, which RunPendingDynamicLink
 * hands to the world. Toasts go through a queue drained by one routine at a time. contentsConfig_
 * starts as the defaults, can be replaced by a download, and feeds the ad switches, image costs
 * and promotions. Other screens are reached through hooks_, so an unregistered hook disables its
 * step.
 */
#include "app/host/game_manager.h"

#include <cstdint>

#include "app/host/deep_link_query.h"
#include "app/host/dynamic_link_data.h"
#include "app/host/e_home_module_action_type.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/states/abstract_game_state.h"
#include "app/states/state_registry.h"
#include "app/views/ui_toast_message.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/config/app_config.h"
#include "content/config/app_version.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/pelko_network.h"
#include "net/web_request.h"
#include "platform/device/device.h"
#include "platform/device/online_services.h"
#include "platform/http/document_limits.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/canvas.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"

using platform::Runtime;

namespace {
// Set in Awake and cleared in the destructor, so Instance() is null before the first and after the
// second.
GameManager* instance = nullptr;
constexpr const char* kAttributionObjectName = "AttributionService";
// Screens up to this id are the start-up ones (Init 1, Reset 2, Logo 5): a link then waits for the main screen.
constexpr int32_t kLastStartUpScreenId = 6;
}  // namespace

// contentsConfig_ begins with the defaults, so the ad and cost readers can dereference it before
// any download has finished.
GameManager::GameManager(SceneObjects scene, const StateRegistry& registry, const HostHooks& hooks,
                         ClientSettings settings)
    : scene_(scene),
      loadingCover_(scene.objLoading),
      registry_(registry),
      hooks_(hooks),
      settings_(std::move(settings)),
      contentsConfig_(std::make_shared<ContentsConfig>(ContentsConfig::ToDefault())),
      ui_(std::make_unique<UIManager>(*this, *this, scene.panels)),
      states_(std::make_unique<StateMachine>(*this, *this, *this, registry)) {}

GameManager::~GameManager() {
  // The screens go before the views and World they use.
  states_.reset();
  // Cleared only if it still points here, so the end of an older manager does not wipe out a newer
  // one.
  if (instance == this) instance = nullptr;
}

GameManager* GameManager::Instance() { return instance; }

// ---- creation and end ----------------------------------------------------------------------

void GameManager::Awake() {
  instance = this;
  platform::Device& device = Runtime::Instance().device();
  device.SetRunInBackground(true);
  device.SetNeverSleep(true);
  device.SetVSync(false);
  device.SetTargetFrameRate(kTargetFrameRate);
  device.SetMultiTouch(false);

  // The bar height has to be measured first, because ApplyBottomOffset leaves the panels alone
  // while the height is still 0.
  MeasureAndroidBars();
  ApplyBottomOffset(Runtime::Instance().prefs().GetInt(kNaviBarPrefKey, 0) != 0);
  FitCanvas();
  AssetManager::DOWNLOAD_URL = AssetManager::ASSET_CDN_URL + std::string(kAppVersion);
  if (!Runtime::Instance().persistentDataPath().empty())
    AssetManager::Instance().SetCacheFolder(Runtime::Instance().persistentDataPath() / "bundles");
  // Brings back the route that TakeDynamicLinkQuery saved in an earlier run.
  inflowRoute_ = Runtime::Instance().prefs().GetString(kInflowRoutePrefKey, "");

  platform::GameObject& root = Runtime::Instance().scene().root();
  // Looked up first, so a second Awake under the same scene root does not add a duplicate.
  if (!root.Find(kAttributionObjectName)) platform::GameObject::Create(kAttributionObjectName, &root);

  // The callback is bound to this object's lifetime, so a link reported after the manager is gone
  // is dropped instead of reaching a dead pointer.
  if (hooks_.wakeAgents)
    hooks_.wakeAgents(*this,
                      BindToOwner<const std::string&>(Ref(), [this](const std::string& url) { OnDynamicLink(url); }));
  if (!world_ && hooks_.makeWorld) {
    // The manager keeps the returned object as world_, while currentWorld_ holds the matching
    // world from the same result; both have to be set together.
    HostHooks::MadeWorld made = hooks_.makeWorld(*this);
    world_ = std::move(made.object);
    currentWorld_ = made.world;
  }
  // Not awaited; the report service is set up whatever the answer.
  onlineServices_ =
      std::make_unique<platform::LocalOnlineServices>(platform::EventJournal::InDataFolder("online_services.jsonl"));
  onlineServices_->Initialize(kOnlineServicesEnvironment);
  HttpConnector::Instance().SetVerifyKey(settings_.snsauth);
  if (hooks_.applySettings) hooks_.applySettings(settings_);
  isLowRAM = device.SystemMemorySizeMB() < kLowMemoryMB;
}

void GameManager::InitializeUI() { ui_->InitializeUI(); }

void GameManager::Start() {
  // The order matters: views first, then the toasts that were waiting, then the reports, and the
  // first screen last so that it can use all of them.
  InitializeUI();
  started_ = true;
  // ShowToastMessage only queues until started_ is set, so anything asked for earlier gets its
  // routine here.
  if (!toastMessages_.empty()) toastLoop_ = StartRoutine(JobToastLoop());
  // Its queue routine needs the host running, so it is set up here rather than in Awake.
  userReports_.Setup(*this);
  InitializeState();
}

void GameManager::Update() { userReports_.Update(); }

void GameManager::OnDestroy() {
  ui_->DestroyAllUIs();
  ui_->RemoveAdditionalAtlas();
}

platform::Task<platform::Unit> GameManager::DownloadContentsConfigTask() {
  // The routine takes its own copy of the source, which it needs because this function returns
  // while the download is still running. The task completes with the same empty result whether the
  // download worked or not, so a caller finds the outcome only in contentsConfig_.
  platform::TaskSource<platform::Unit> done;
  StartRoutine(JobDownloadContentsConfig(done));
  return done.GetTask();
}

platform::Routine GameManager::JobDownloadContentsConfig(platform::TaskSource<platform::Unit> done) {
  const std::string url =
      ContentsConfig::Address(settings_.contentStorageBase, static_cast<int32_t>(PelkoNetwork::Transaction::TARGE));
  platform::Task<WireResponse> request = WebRequest::Get(url, AssetInfo::Instance().TimeOut);
  const WireResponse response = co_await request;
  if (WebRequest::Failed(response, platform::kMaxConfigBytes)) {
    Debug::LogError("DownloadContentsConfigTask Error: " + WebRequest::ErrorText(response, platform::kMaxConfigBytes) +
                    ", Url = " + url);
    // A failed request falls back to the defaults and still completes the task, otherwise whoever
    // awaits it would wait forever. This path returns before the adjustments below.
    contentsConfig_ = std::make_shared<ContentsConfig>(ContentsConfig::ToDefault());
    done.SetResult({});
    co_return;
  }
  platform::Result<ContentsConfig> read = ContentsConfig::Parse(response.body);
  if (!read) {
    Debug::LogError("Exception in contents config file. -> " + read.error());
    // Unreadable content does not return early: the defaults go on through the same time-out and
    // height checks as a parsed file.
    read = ContentsConfig::ToDefault();
  }
  auto config = std::make_shared<ContentsConfig>(std::move(read).value());
  // A time-out below 1 is ignored and the value in force stays.
  if (config->config.networkTimeOut >= 1) PelkoNetwork::Transaction::TimeOut = config->config.networkTimeOut;
  if (config->config.editorImgHeightMax < kEditorImgHeightFloor)
    config->config.editorImgHeightMax = kEditorImgHeightFloor;
  // Published only once the height has been raised to its floor, so readers do not see the smaller
  // value from the file.
  contentsConfig_ = std::move(config);
  done.SetResult({});
}

void GameManager::InitializeState() {
  if (!hooks_.firstState) {
    // Without a first screen the app stays with no current state, which is why other methods test
    // CurrentState() before using it.
    Debug::LogError("InitializeState - no first screen registered");
    return;
  }
  states_->ChangeState(*hooks_.firstState, nullptr);
}

void GameManager::MeasureAndroidBars() {
  platform::Device& device = Runtime::Instance().device();
  const int navigationPx = device.NavigationBarHeightPx();
  device.StatusBarHeightPx();
  const int nativeH = device.NativeScreenHeightPx();
  // Guards the division below; the stored bar height keeps its former value.
  if (nativeH < 1) {
    Debug::LogError(platform::text::Format("invalid nativeH!:{0}", nativeH));
    return;
  }
  const float referenceHeight = scene_.canvasScaler ? scene_.canvasScaler->referenceResolution.y : 0;
  // Converts device pixels to canvas units. With a reference height of 1920, a bar of 120 pixels
  // on a screen of 2400 becomes 1920 * 120 / 2400 = 96. Without a scaler the result is 0, which
  // ApplyBottomOffset treats as nothing to apply.
  androidNavigationBarHeight_ = referenceHeight * static_cast<float>(navigationPx) / static_cast<float>(nativeH);
}

void GameManager::FitCanvas() {
  if (!scene_.canvasScaler) return;
  platform::Device& device = Runtime::Instance().device();
  const float w = static_cast<float>(device.ScreenWidth());
  const float h = static_cast<float>(device.ScreenHeight());
  // Screens wider than the limit are fitted by height (1), the others by width (0). A height of 0
  // skips the division and counts as the latter.
  scene_.canvasScaler->matchWidthOrHeight = h > 0 && w / h > kMatchHeightAboveRatio ? 1.f : 0.f;
  scene_.canvasScaler->Apply(w, h);
}

// ---- deep links ----------------------------------------------------------------------------------------------

void GameManager::OnDynamicLink(const std::string& url) {
  if (url.empty()) return;
  const DeepLinkQuery::Address address = DeepLinkQuery::Split(url);
  Debug::LogError(platform::text::Format("==> Received dynamic link {0}, [{1}]", address.pathAndQuery, address.query));
  if (address.query.empty()) return;
  TakeDynamicLinkQuery(address.query);
}

void GameManager::onDeepLinkActivated(const std::string& url) {
  Debug::Log("onDeepLinkActivated:" + url);
  deeplinkURL_ = url;
  const std::string prefix = platform::text::Format("https://{0}/?link={1}/", TxtMgr::Get("dynamic_link_prefix"),
                                                    TxtMgr::Get("home_page_url"));
  std::string rest = url;
  // The search resumes at the place of the cut, so a second prefix directly behind the first is
  // removed too. The prefix contains fixed text and is never empty, so each pass shortens the
  // string and the loop ends.
  for (size_t at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix, at))
    rest.erase(at, prefix.size());
  if (rest.empty()) return;
  // The remainder is unescaped before parsing because its separators may be escaped:
  // "%3Ffm_from%3Dad" has to become "?fm_from=ad" before it can be split into a pair.
  TakeDynamicLinkQuery(DeepLinkQuery::Unescape(rest));
}

void GameManager::TakeDynamicLinkQuery(const std::string& query) {
  const std::map<std::string, std::string> pairs = DeepLinkQuery::Parse(query);
  if (auto route = pairs.find(DeepLinkQuery::kInflowRouteKey); route != pairs.end()) {
    // The route is stored even when the link has no usable target, and saved at once so that it
    // survives a restart. For "?fm_from=ad&data=world_key%7C12" the route becomes "ad" and the
    // target below is action 0 with key 12.
    inflowRoute_ = route->second;
    Runtime::Instance().prefs().SetString(kInflowRoutePrefKey, inflowRoute_);
    Runtime::Instance().prefs().Save();
  }
  auto data = pairs.find(DeepLinkQuery::kDataKey);
  if (data == pairs.end()) return;
  const std::optional<DynamicLinkData> target = DeepLinkQuery::Target(data->second);
  // A malformed target changes nothing, so nothing is popped for it either.
  if (!target) return;
  // There is room for one target only, so a newer link replaces one that has not run yet.
  dynamicLinkData_ = std::make_shared<DynamicLinkData>(*target);
  // During start-up the target is just kept; on later screens a routine takes it to the main
  // screen.
  if (CurrentState() && static_cast<int32_t>(CurrentStateId()) > kLastStartUpScreenId)
    StartRoutine(ExcuteDynamicLink());
}

platform::Routine GameManager::ExcuteDynamicLink() {
  // Waits out a screen change in progress, since the current state could otherwise be replaced
  // between the check below and the action.
  platform::Until settled{[this] { return CurrentState() != nullptr && !IsChanging(); }};
  co_await settled;
  if (CurrentStateId() == EGameState::Main) {
    RunPendingDynamicLink();
    co_return;
  }
  auto param = std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING |
                                                GameState::AbstractGameState::FIRST_SIBLING);
  // The target stays pending when this gives up, because only RunPendingDynamicLink clears it.
  if (!hooks_.mainState) {
    Debug::LogError("ExcuteDynamicLink - no main screen registered");
    co_return;
  }
  // The action runs from the finishing routine, after the other screens have been popped, and not
  // right after this call.
  PopAllStateAsync(*hooks_.mainState, param, nullptr, [this] { return _OnFinishPopAllState(); });
}

platform::Routine GameManager::_OnFinishPopAllState() {
  RunPendingDynamicLink();
  // The wait gives the action one frame before the pop sequence goes on, and a co_await is also
  // what makes this function a coroutine.
  platform::NextFrame frame;
  co_await frame;
}

void GameManager::RunPendingDynamicLink() {
  if (!dynamicLinkData_) return;
  // Copied and cleared before the call, so a second run finds nothing and a link that arrives
  // during the action is not erased afterwards. If the world offers no router, the target is
  // dropped.
  const DynamicLinkData pending = *dynamicLinkData_;
  dynamicLinkData_.reset();
  if (auto* router = GetWorld<IWorldFunction>())
    router->ExcuteHomeModuleAction(static_cast<eHomeModuleActionType>(pending.actionType), "", pending.targetKey, 0,
                                   "");
}

IWorld* GameManager::GetWorld() { return world_.get(); }

void GameManager::InitializeWorld() {
  if (auto* ai = GetWorld<IWorldArdeoAI>()) ai->InitArdeoAI();
}

// ---- application settings ------------------------------------------------------------------

bool GameManager::IsShowAdsNative() {
  const auto& c = contentsConfig_->config;
  // The general switch must be on together with at least one of the two ad networks; the reward
  // check below follows the same rule.
  return c.isShowAds && (c.isShowAdsGoogleNative || c.isShowAdsUnityNative);
}

bool GameManager::IsShowAdsReward() {
  const auto& c = contentsConfig_->config;
  return c.isShowAds && (c.isShowAdsGoogleReward || c.isShowAdsUnityReward);
}

float GameManager::AndroidNavigationBarHeight() {
  // The preference is read on each call, so a changed setting counts at once while the measured
  // height is kept.
  return Runtime::Instance().prefs().GetInt(kNaviBarPrefKey, 0) != 0 ? androidNavigationBarHeight_ : 0.f;
}

void GameManager::ApplyBottomOffset(bool isActive) {
  auto setBottom = [](platform::GameObject* panel, float bottom) {
    if (!panel) return;
    auto& rt = panel->transform();
    // Only the bottom edge moves; the left offset is written back as it was.
    rt.SetOffsetMin({rt.offsetMin().x, bottom});
  };
  if (isActive) {
    // An unmeasured bar leaves the panels where they are, whereas switching off always sets them
    // back to 0.
    if (androidNavigationBarHeight_ <= 0) return;
    setBottom(scene_.panels.page, androidNavigationBarHeight_);
    setBottom(scene_.panels.popup, androidNavigationBarHeight_);
  } else {
    setBottom(scene_.panels.page, 0);
    setBottom(scene_.panels.popup, 0);
  }
}

int GameManager::GetAIimageCost(bool isFreePrompt, bool isRetry) {
  const auto& c = contentsConfig_->config;
  // A free prompt and a retry are independent, which gives four prices, all taken from the
  // downloaded configuration or its defaults.
  if (isFreePrompt) return isRetry ? c.ai_image_cost_retry_free : c.ai_image_cost_free;
  return isRetry ? c.ai_image_cost_retry : c.ai_image_cost;
}

void GameManager::ReadPromotionChecks() {
  auto& prefs = Runtime::Instance().prefs();
  // With no saved text, or text that cannot be read, the list in memory is left as it was.
  if (!prefs.HasKey(SAVE_KEY)) return;
  platform::Result<std::vector<PromotionCheck>> list = PromotionCheck::ReadList(prefs.GetString(SAVE_KEY));
  if (!list) {
    Debug::LogError("Promotion Error: " + list.error());
    return;
  }
  saveDataList_ = std::move(*list);
}

void GameManager::WritePromotionChecks() {
  auto& prefs = Runtime::Instance().prefs();
  prefs.SetString(SAVE_KEY, PromotionCheck::WriteList(saveDataList_));
  prefs.Save();
}

bool GameManager::HasPromotions() {
  // Records are reloaded before matching and written back at the end, so those erased in the loop
  // disappear from the preferences as well.
  ReadPromotionChecks();
  const int today = Runtime::Instance().LocalNow().day;
  int shown = 0;
  for (auto& promotion : contentsConfig_->promotions.data) {
    if (!promotion.is_show) continue;
    // Runs backwards because erasing shifts the later entries; the ones still to be visited keep
    // their index.
    for (int i = static_cast<int>(saveDataList_.size()) - 1; i >= 0; --i) {
      if (saveDataList_[i].key != promotion.key) continue;
      // A record made on day 14 hides its promotion while today is 14. On day 15 the record is
      // erased instead and the promotion still counts as shown.
      if (saveDataList_[i].day == today)
        promotion.is_show = false;
      else
        saveDataList_.erase(saveDataList_.begin() + i);
    }
  }
  for (const auto& promotion : contentsConfig_->promotions.data)
    if (promotion.is_show) ++shown;
  WritePromotionChecks();
  return shown > 0;
}

// ---- shared reactions ----------------------------------------------------------------------

void GameManager::HandleCommonError(int error) {
  // Code 72 leads to the coin shop instead of a message. Codes 1060 and 700 have their own texts,
  // and any other code is put into the general server error text.
  if (error == 72) {
    if (hooks_.coinShopState && hooks_.coinShopParam) {
      StateParamPtr param = hooks_.coinShopParam();
      // The sender is held weakly, so the parameter does not keep the opening screen alive.
      if (CurrentState()) param->senderState = CurrentState()->weak_from_this();
      PushStateAsync(*hooks_.coinShopState, param);
    } else {
      Debug::LogError("HandleCommonError - no coin shop registered");
    }
  } else {
    std::string text = error == 1060  ? TxtMgr::Get("Popup_Not_Enough_Energy")
                       : error == 700 ? TxtMgr::Get("Popup_Not_Enough_Coin")
                                      : TxtMgr::Get("Popup_Desc_Server_Err", error);
    if (auto* popup = ShowUI<UI::UI_Popup_Common_A>())
      popup->Set(TxtMgr::Get("Popup_Title_Server_Err"), text, UI::ePopupBtnType::Confirm);
  }
  // Reached on every branch, so a failed request does not leave the loading cover up.
  HideLoadingUI();
}

bool GameManager::IsAllowAdultContents(bool isAdultContents, const std::string& ownerName) {
  auto* user = GetWorld<IWorldUser>();
  // Ownership is tested before the token and age checks, so writers can open their own adult
  // content without verification.
  if (!isAdultContents || (user && user->IsMyNickName(ownerName))) return true;
  if (user && user->HasToken()) {
    // A value of 2 passes and 1 is refused with a plain notice. Anything else, including a
    // signed-in user whose record is absent (0), is offered the verification.
    const int minor = user->User() ? user->User()->minor : 0;
    if (minor == 2) return true;
    auto* popup = ShowUI<UI::UI_Popup_Common_A>();
    if (!popup) return false;
    if (minor == 1) {
      popup->Set(TxtMgr::Get("Popup_Alert_Adult"), TxtMgr::Get("Popup_Alert_Adult_0"), UI::ePopupBtnType::Confirm);
      return false;
    }
    popup->Set(TxtMgr::Get("Popup_Alert_Adult"), TxtMgr::Get("Popup_Alert_Adult_1"), UI::ePopupBtnType::YesOrNo);
    popup->SetButtonText(TxtMgr::Get("Btn_Pass"), TxtMgr::Get("Popup_cancel"));
    // The method has already returned false by the time the answer comes, so a caller has to ask
    // again after the verification succeeds.
    popup->onResult = BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult r) {
      if (r == UI::ePopupResult::Yes) StartPersonalVerification();
    });
    return false;
  }
  auto* popup = ShowUI<UI::UI_Popup_Common_A>();
  if (!popup) return false;
  popup->Set(TxtMgr::Get("Popup_Alert_Adult"), TxtMgr::Get("Popup_Alert_Adult_2"), UI::ePopupBtnType::YesOrNo);
  popup->SetButtonText(TxtMgr::Get("Btn_Login"), TxtMgr::Get("Popup_cancel"));
  popup->onResult = BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult r) {
    // The hook is checked when the button is pressed; without a sign-in screen the answer has no
    // effect.
    if (r != UI::ePopupResult::Yes || !hooks_.signInState) return;
    auto param = std::make_shared<LoadStateParam>();
    if (CurrentState()) param->senderState = CurrentState()->weak_from_this();
    PushStateAsync(*hooks_.signInState, param);
  });
  return false;
}

void GameManager::StartPersonalVerification() {
  if (!hooks_.personalVerification) return;
  // While the hook runs, the manager is the ambient owner, so callbacks bound to the current owner
  // in there depend on the manager and not on the screen that happened to be open.
  platform::AmbientOwner::Scope scope(Ref());
  hooks_.personalVerification(*this, BindToOwner<const std::string&>(Ref(), [this](const std::string& result) {
    // The web view is closed for every result, before the result is examined; only "Success" goes
    // on to claim the reward.
    DestroyUIByTypeName("UI_Popup_Webview");
    if (result != "Success") return;
    AccountRequests::ReqPassRewardCoin(
        kPersonalVerifyRewardKey,
        [this](const PassReward_Ack& ack) {
          // A refused reward ends quietly: the coins stay unchanged and no completion popup
          // appears. The same goes for a failed request, whose handler is empty.
          if (ack.result.err != 0) return;
          if (auto* user = GetWorld<IWorldUser>()) user->SetCoin(ack.coin);
          OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_PersonalVerify_Complete"));
        },
        [](const Http_Ack_Error&) {});
  }));
}

void GameManager::AddUserReport(eUserReportCategory category, const std::string& summary,
                                const std::string& description, bool isAttachScreenshot) {
  userReports_.Add(category, summary, description, isAttachScreenshot);
}

void GameManager::AddUserReport(eUserReportCategory category, const std::string& summary,
                                const std::map<std::string, std::string>& fields, bool isAttachScreenshot) {
  userReports_.Add(category, summary, fields, isAttachScreenshot);
}

// ---- grade and rank pictures ---------------------------------------------------------------

std::shared_ptr<platform::Sprite> GameManager::GetUserGradeSprite(int level) {
  // Ten levels to a grade, starting at 1: level 57 gives 5 + 1 = 6, and from level 100 on the
  // grade stays at 11, the last badge in the common atlas.
  const int grade = level < 110 ? level / 10 + 1 : 11;
  return GetSprite(platform::text::Format("userlevel_{0}", grade));
}

std::shared_ptr<platform::Sprite> GameManager::GetWorldGradeSprite(int level) {
  std::string name;
  // Rounds down to the ten, so 57 reads "world_lv50". Levels 1 to 9 share one badge, and a level
  // outside 1 to 100 matches no branch.
  if (level >= 10 && level <= 99)
    name = platform::text::Format("world_lv{0}", (level / 10) * 10);
  else if (level == 100)
    name = "world_lv100";
  else if (level >= 1 && level <= 9)
    name = "world_lv1";
  return GetSprite(name);
}

std::shared_ptr<platform::Sprite> GameManager::GetUserRankSprite(int rank) {
  switch (rank) {
    case 1:
      return GetSprite("image_user_gold");
    case 2:
      return GetSprite("image_user_silver");
    case 3:
      return GetSprite("image_user_bronze");
    // Any rank other than 1, 2 or 3 lands here, zero and negative ones included.
    default:
      return GetSprite("image_user_after");
  }
}

platform::Color GameManager::GetRankBgColor(int rank) {
  constexpr float kAlpha = 0.8f;
  switch (rank) {
    case 1:
      // Channels are written as 8-bit values over 255, since the colour takes fractions from 0 to
      // 1.
      return {255 / 255.f, 220 / 255.f, 132 / 255.f, kAlpha};
    case 2:
      return {192 / 255.f, 198 / 255.f, 211 / 255.f, kAlpha};
    case 3:
      return {240 / 255.f, 135 / 255.f, 69 / 255.f, kAlpha};
    default:
      return {1, 1, 1, kAlpha};
  }
}

// ---- popups --------------------------------------------------------------------------------

namespace {

// A popup outlives the screen that opened it; its answer belongs to that screen (the owner ambient
// at the call) and is dropped once the screen is gone.
std::function<void(UI::ePopupResult)> ForOpener(std::function<void(UI::ePopupResult)> onClick) {
  // An empty callback must stay empty: wrapped, it would look callable and throw when the popup
  // answered.
  if (!onClick) return nullptr;
  return platform::BindToOwner<UI::ePopupResult>(platform::AmbientOwner::Current(), std::move(onClick));
}

}  // namespace

UI::UI_Popup_Common_A* GameManager::OpenPopupNormal(const std::string& title, const std::string& content) {
  // ShowUI can give no popup, so the result is tested here and passed on; callers have to expect
  // null.
  auto* popup = ShowUI<UI::UI_Popup_Common_A>();
  if (popup) popup->Set(title, content, UI::ePopupBtnType::Confirm);
  return popup;
}

UI::UI_Popup_Common_B* GameManager::OpenPopupYesOrNo(const std::string& title, const std::string& content,
                                                     const std::string& yesButton, const std::string& noButton,
                                                     std::function<void(UI::ePopupResult)> onClick) {
  auto* popup = ShowUI<UI::UI_Popup_Common_B>();
  if (!popup) return nullptr;
  popup->Set(title, content, UI::ePopupBtnType::YesOrNo);
  // Bound while the opener is still the ambient owner, so this has to happen inside the call and
  // not later when a button is pressed.
  popup->onResult = ForOpener(std::move(onClick));
  popup->SetButtonText(yesButton, noButton);
  return popup;
}

UI::UI_Popup_Common_AB* GameManager::OpenPopupOnlyTitleNormal(const std::string& title) {
  auto* popup = ShowUI<UI::UI_Popup_Common_AB>();
  // The single text goes into the content slot and the title slot is left blank.
  if (popup) popup->Set("", title, UI::ePopupBtnType::Confirm);
  return popup;
}

UI::UI_Popup_Common_AB* GameManager::OpenPopupOnlyTitleYesOrNo(const std::string& title, const std::string& yesButton,
                                                               const std::string& noButton,
                                                               std::function<void(UI::ePopupResult)> onClick) {
  auto* popup = ShowUI<UI::UI_Popup_Common_AB>();
  if (!popup) return nullptr;
  popup->Set("", title, UI::ePopupBtnType::YesOrNo);
  popup->onResult = ForOpener(std::move(onClick));
  popup->SetButtonText(yesButton, noButton);
  return popup;
}

// ---- loading cover -------------------------------------------------------------------------

void GameManager::ShowLoadingUI(bool isBlockTouch, bool isShowImg) {
  platform::GameObject* cover = loadingCover_.get();
  if (!cover) return;
  // Calls are not counted: showing twice only updates the image and the touch block, and one
  // HideLoadingUI ends it.
  cover->SetActive(true);
  if (scene_.objLoadingImg) scene_.objLoadingImg->SetActive(isShowImg);
  if (scene_.imgBlock) scene_.imgBlock->SetEnabled(isBlockTouch);
  // Moved behind its siblings in the order so that it is drawn over them, including views added
  // since the last time.
  cover->SetAsLastSibling();
}

void GameManager::HideLoadingUI() {
  platform::GameObject* cover = loadingCover_.get();
  if (!cover) return;
  cover->SetActive(false);
  if (scene_.imgBlock) scene_.imgBlock->SetEnabled(false);
}

bool GameManager::IsLoadingBlockingTouch() const {
  // Both parts are needed, because the cover can be up without blocking touches.
  return OnLoading() && scene_.imgBlock && scene_.imgBlock->enabled();
}

bool GameManager::OnLoading() const {
  platform::GameObject* cover = loadingCover_.get();
  return cover && cover->activeSelf();
}

void GameManager::PushUI(UI::Base* uiBase) {
  if (uiBase) ui_->PushUI(&uiBase->gameObject());
}

// ---- toasts --------------------------------------------------------------------------------

void GameManager::LoadToastMessage() {
  // Makes the view once. When the template or the top panel is missing, nothing is stored, so a
  // later call can try again while the toasts keep waiting.
  if (uiToastObject_) return;
  auto tmpl = AssetManager::Instance().LoadAsset(std::string(UI::UI_Toast_Message::kTypeName));
  if (!tmpl || !scene_.panels.top) return;
  platform::GameObject* go = tmpl->Instantiate(*scene_.panels.top);
  if (!go) return;
  auto& rt = go->transform();
  rt.localScale = {1, 1, 1};
  rt.localEulerAngles = {};
  rt.Stretch();
  uiToastMessage = go->GetComponent<UI::UI_Toast_Message>();
  uiToastObject_ = go;
  if (uiToastMessage) uiToastMessage->Initialize(this);
  go->SetActive(false);
}

void GameManager::ShowToastMessage(UI::eToastIconType type, const std::string& title, const std::string& message,
                                   float duration, std::function<void(platform::GameObject*)> onShow,
                                   std::function<void()> onClose) {
  // The stored record has onClose before onShow, the reverse of the parameters.
  toastMessages_.push_back({type, title, message, duration, std::move(onClose), std::move(onShow)});
  // Starts a routine only if none is running, which keeps toasts from overlapping. While the host
  // is inactive or not started, the message simply stays in the queue.
  if (started_ && isActiveAndEnabled() && !toastLoop_.IsRunning()) toastLoop_ = StartRoutine(JobToastLoop());
}

void GameManager::ShowToastMessage(const std::string& title, const std::string& message, float duration,
                                   std::function<void(platform::GameObject*)> onShow, std::function<void()> onClose) {
  ShowToastMessage(UI::eToastIconType::Book, title, message, duration, std::move(onShow), std::move(onClose));
}

void GameManager::ShowToastMessage(UI::eToastIconType type, const std::string& message, float duration,
                                   std::function<void(platform::GameObject*)> onShow, std::function<void()> onClose) {
  ShowToastMessage(type, "", message, duration, std::move(onShow), std::move(onClose));
}

void GameManager::ShowToastMessage(const std::string& message, float duration,
                                   std::function<void(platform::GameObject*)> onShow, std::function<void()> onClose) {
  ShowToastMessage(UI::eToastIconType::Book, "", message, duration, std::move(onShow), std::move(onClose));
}

platform::Routine GameManager::JobToastLoop() {
  // The first toast shows on the frame after it was asked for, never inside the call that asked.
  platform::NextFrame next;
  co_await next;
  // The routine ends when the queue is empty, and the next request starts a new one.
  while (!toastMessages_.empty()) {
    // Requests made before the toast view exists wait for it.
    // A named wait: a temporary in the co_await would be destroyed twice by our compiler.
    platform::Until queued{[this] { return !toastMessages_.empty() && uiToastObject_; }};
    co_await queued;
    // Taken out of the queue before it is shown, so callbacks may queue further toasts, and the
    // local copy stays valid until Show has finished.
    sToastMessage toast = std::move(toastMessages_.front());
    toastMessages_.pop_front();
    co_await uiToastMessage->Show(toast.type, toast.title, toast.message, toast.duration, toast.onShow, toast.onClose);
  }
}

platform::Camera* GameManager::CameraForCapture() {
  // Null when there is no capture canvas object, no canvas on it, or no camera assigned to it.
  auto* canvas = scene_.panels.captureCanvas ? scene_.panels.captureCanvas->GetComponent<platform::Canvas>() : nullptr;
  return canvas ? canvas->worldCamera : nullptr;
}
