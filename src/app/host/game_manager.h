/*
 * Implements the host's five facets in one object and hands most of the work on: screen calls go
 * to the state machine, and panel calls go to the UI manager. The short forwarders dereference
 * those two owned objects with no null check, so both must exist before a facet is used. The host
 * itself holds what the screens share: configuration, settings, inflow route, pending link action,
 * toast queue and user reports. A link leaves its action in the pending link data, where it waits
 * until the main screen can carry it out. Member order matters, because destruction runs from the
 * last member to the first.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/host/host_hooks.h"
#include "app/host/i_game.h"
#include "app/host/promotion_check.h"
#include "app/host/ui_manager.h"
#include "app/host/user_report_queue.h"
#include "app/states/state_machine.h"
#include "content/config/client_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/view_template.h"

class World;
class StateRegistry;
namespace platform {
// Only declared here, yet held by a unique_ptr below. The host's constructor and destructor must
// therefore be defined in a source file that includes the full type.
class OnlineServices;
}
namespace UI {
class UI_Toast_Message;
}

// The one host object of the main scene: it prepares the display and the platform services, makes
// the World service object, builds the UI panels and runs the screens. States and views see it only
// through its facets.
class GameManager : public platform::Component,
                    public IGameState,
                    public IGameUI,
                    public IGameApplication,
                    public IGameUGS,
                    public IGameWorld {
 public:
  static constexpr const char* SAVE_KEY = "_PROMOTION_CHECK_";
  static constexpr const char* kNaviBarPrefKey = "_Setting_NaviBar_Key_a_";
  // The inflow route is stored in the preferences under this exact text. With a different string,
  // a route saved by an earlier run would no longer be found.
  static constexpr const char* kInflowRoutePrefKey = "_fm_from_";
  static constexpr const char* kOnlineServicesEnvironment = "production";
  // 6144 is 6 x 1024, which makes this threshold 6 GB counted in binary megabytes.
  static constexpr int kLowMemoryMB = 6144;
  static constexpr float kMatchHeightAboveRatio = 0.7f;
  static constexpr int kTargetFrameRate = 120;
  // The chapter editor's image picker accepts at least this size, whatever the contents configuration says.
  static constexpr int32_t kEditorImgHeightFloor = 1024;
  static constexpr int kPersonalVerifyRewardKey = 7;

  // What the main scene hands the host: its canvas, panels and loading cover.
  struct SceneObjects {
    // These are borrowed scene pointers, which the host neither creates nor frees through this
    // struct. The transform accessors dereference the canvas, page and top panels directly, so
    // those three must be set before any caller asks for them.
    UIManager::Panels panels;
    platform::CanvasScaler* canvasScaler = nullptr;
    platform::GameObject* objLoading = nullptr;
    platform::Image* imgBlock = nullptr;
    platform::GameObject* objLoadingImg = nullptr;
  };

  // One queued toast. Both callbacks may be empty, and calling an empty std::function throws, so
  // test them first. onClose is declared before onShow here, while the ShowToastMessage overloads
  // take onShow first; keep that in mind when filling the struct by position.
  struct sToastMessage {
    UI::eToastIconType type = UI::eToastIconType::Book;
    std::string title;
    std::string message;
    float duration = 1;
    std::function<void()> onClose;
    std::function<void(platform::GameObject*)> onShow;
  };

  // The scene and settings are taken by value, but the registry and hooks are kept as references.
  // Those two must outlive the host, so never pass a temporary for either.
  GameManager(SceneObjects scene, const StateRegistry& registry, const HostHooks& hooks, ClientSettings settings);
  // Must stay out of line: destroying the online services needs their complete type, which this
  // header lacks.
  ~GameManager() override;

  static GameManager* Instance();

  // IGame
  platform::Component& SurrogateMono() override { return *this; }
  // Returns a stored flag, so asking is cheap. It reads false until the host has set it.
  bool IsLowRAM() const override { return isLowRAM; }
  using IGame::GetWorld;
  void InitializeWorld() override;
  void HandleCommonError(int error) override;
  bool IsAllowAdultContents(bool isAdultContents, const std::string& ownerName) override;

  // IGameApplication
  AppConfig* Config() override { return config_.get(); }
  // Shares ownership with the caller. Config() hands out a bare pointer into this object, so
  // replacing the configuration can leave an earlier pointer dangling; callers should fetch it
  // again instead of keeping it.
  void SetConfig(std::shared_ptr<AppConfig> config) override { config_ = std::move(config); }
  ContentsConfig* GetContentsConfig() override { return contentsConfig_.get(); }
  // The same ownership rule holds as for the application configuration: a pointer taken from
  // GetContentsConfig is good only while this object is still held.
  void SetContentsConfig(std::shared_ptr<ContentsConfig> config) { contentsConfig_ = std::move(config); }
  bool IsShowAdsNative() override;
  bool IsShowAdsReward() override;
  const std::string& InflowRoute() const override { return inflowRoute_; }
  // Null means that no link action is waiting. The pointer is borrowed and may die when the data
  // is next set or cleared, so copy the action type and target key if they are needed later.
  DynamicLinkData* GetDynamicLinkData() override { return dynamicLinkData_.get(); }
  // Replaces whatever action was waiting, and passing null drops it.
  void SetDynamicLinkData(std::shared_ptr<DynamicLinkData> data) override { dynamicLinkData_ = std::move(data); }
  bool HasPromotions() override;
  float AndroidNavigationBarHeight() override;
  void ApplyBottomOffset(bool isActive) override;
  int GetAIimageCost(bool isFreePrompt, bool isRetry) override;
  // The task yields just a Unit, so it signals completion without carrying the configuration. The
  // configuration itself is held by the host and read through GetContentsConfig.
  platform::Task<platform::Unit> DownloadContentsConfigTask() override;
  const ClientSettings& Settings() const override { return settings_; }

  // IGameUGS
  void AddUserReport(eUserReportCategory category, const std::string& summary, const std::string& description,
                     bool isAttachScreenshot) override;
  // The same with named fields in place of the description.
  void AddUserReport(eUserReportCategory category, const std::string& summary,
                     const std::map<std::string, std::string>& fields, bool isAttachScreenshot);
  // Returns the queue's own deque by reference. Don't hold iterators into it across calls that may
  // add or remove reports.
  const std::deque<UserReportData>& userReports() const { return userReports_.userReports(); }
  UserReportQueue& userReportQueue() { return userReports_; }
  // Dereferences the owned pointer with no check, so it may be called only once the services have
  // been created.
  platform::OnlineServices& onlineServices() { return *onlineServices_; }

  // Deep links: the intake for a full deep-link address (the platform side may call it by name), and the raw
  // address of the last one.
  void onDeepLinkActivated(const std::string& url);
  const std::string& deeplinkURL() const { return deeplinkURL_; }

  // IGameState
  EGameState CurrentStateId() const override { return states_->CurrentStateId(); }
  GameState::AbstractGameState* CurrentState() const override { return states_->CurrentState(); }
  bool IsChanging() const override { return states_->IsChanging(); }
  bool IsCurrent(EGameState id) const override { return states_->IsCurrent(id); }
  bool IsCurrent(const GameState::AbstractGameState* state) const override { return states_->IsCurrent(state); }
  std::vector<StatePtr> GetAllStates(bool includeCurrent) const override {
    return states_->GetAllStates(includeCurrent);
  }
  int StateStackCount(EGameState id) const override { return states_->StateStackCount(id); }
  bool HasState(const std::type_info& type) const override { return states_->HasState(type); }
  using IGameState::ChangeStateAsync;
  // Declaring this overload would hide the ones inherited under the same name, among them the
  // template form ChangeStateAsync<T>. The using line above keeps them callable on a GameManager.
  void ChangeStateAsync(const std::string& typeName, StateParamPtr param, ChangeStateCallback onLoad,
                        bool savePrevious) override {
    states_->ChangeStateAsync(typeName, std::move(param), std::move(onLoad), savePrevious);
  }
  void BackStateAsync(StateParamPtr newParam, ChangeStateCallback onLoad) override {
    states_->BackStateAsync(std::move(newParam), std::move(onLoad));
  }
  void PopState(bool isUndisposed) override { states_->PopState(isUndisposed); }
  // Default arguments follow the static type of the caller's expression, not the overriding
  // method. A call through GameManager uses these, while one through IGameState uses whatever that
  // interface declares, so the two sets should agree.
  void PopStateAsync(StateParamPtr newParam = nullptr, ChangeStateCallback onResume = nullptr) override {
    states_->PopStateAsync(std::move(newParam), std::move(onResume));
  }
  // Three bools in a row are easy to swap without a compile error. They are passed on in the order
  // they are declared.
  void PopAllState(bool keepCurrentState, bool isUndisposed, bool isLastResumeInvoked) override {
    states_->PopAllState(keepCurrentState, isUndisposed, isLastResumeInvoked);
  }
  using IGameState::PopAllStateAsync;
  void PopAllStateAsync(StateParamPtr newParam = nullptr, ChangeStateCallback onResume = nullptr) override {
    states_->PopAllStateAsync(std::move(newParam), std::move(onResume));
  }
  void DisposeAllPrevious(GameState::AbstractGameState* stopState) override { states_->DisposeAllPrevious(stopState); }
  void Stop() override { states_->Stop(); }
  void SendMessage(const AbstractStateMessage& message, bool includeCurrent) override {
    states_->SendMessage(message, includeCurrent);
  }

  // State-machine operations outside the interface.
  EGameState PreviousStateId() const { return states_->PreviousStateId(); }
  GameState::AbstractGameState* PreviousState() const { return states_->PreviousState(); }
  GameState::AbstractGameState* PostState() const { return states_->PostState(); }
  // Enters the first screen; a test host enters its own.
  virtual void InitializeState();
  void BackState(StateParamPtr newParam) { states_->BackState(std::move(newParam)); }
  using IGameState::PushState;
  using IGameState::PushStateAsync;
  void PushState(const std::string& typeName, StateParamPtr param) { states_->PushState(typeName, std::move(param)); }
  void PushStateAsync(const std::string& typeName, StateParamPtr param, ChangeStateCallback onLoad) {
    states_->PushStateAsync(typeName, std::move(param), std::move(onLoad));
  }
  // Pops back to a screen named by its type. T can't be deduced from the arguments, so a call
  // without angle brackets always picks the plain overload above, and only PopAllState<T>(...)
  // gets here.
  template <class T>
  void PopAllState(bool keepCurrentState, bool isUndisposed, bool isLastResumeInvoked) {
    states_->PopAllStateTo(typeid(T), keepCurrentState, isUndisposed, isLastResumeInvoked);
  }
  void DisposeAllPrevious() { states_->DisposeAllPrevious(); }
  // Returns the current screen as T, or null when another kind of screen is current or there is
  // none. Check the result before use. The cast tests the current screen alone and doesn't search
  // the stack below it.
  template <class T>
  T* GetCurrent() const {
    return dynamic_cast<T*>(states_->CurrentState());
  }
  // The oldest screen comes first and the current one last: opening a world from the main screen
  // gives {Main, WorldHome}. The reference shows the live stack, so copy it if it must survive a
  // transition.
  const std::vector<EGameState>& StateStack() const { return states_->StateStack(); }
  StateMachine& stateMachine() { return *states_; }
  const StateRegistry& stateRegistry() const { return registry_; }

  // IGameUI
  platform::GameObject* UICanvas() override { return scene_.panels.canvas; }
  platform::CanvasScaler* UICanvasScaler() override { return scene_.canvasScaler; }
  // This and the next two accessors return references, so they can't report a missing panel. The
  // scene must have supplied it.
  platform::RectTransform& CanvasRectTransform() override { return scene_.panels.canvas->transform(); }
  platform::RectTransform& PageRectTransform() override { return scene_.panels.page->transform(); }
  platform::RectTransform& TopRectTransform() override { return scene_.panels.top->transform(); }
  UI::Base* CurPage() override { return ui_->CurPage(); }
  std::shared_ptr<platform::Sprite> GetSprite(const std::string& spriteName) override {
    return ui_->GetSprite(spriteName);
  }
  std::shared_ptr<platform::Sprite> GetSprite(int atlasIndex, const std::string& spriteName) override {
    return ui_->GetSprite(atlasIndex, spriteName);
  }
  // Names the string_view overload explicitly, since the UI manager also has one that takes a
  // UIHeader::EName.
  bool IsUIActive(const std::string& typeName) override { return ui_->IsUIActive(std::string_view(typeName)); }
  bool IsUIActive(UIHeader::EName name) { return ui_->IsUIActive(name); }
  bool IsAnyPopupActive() override { return ui_->IsAnyPopupActive(); }
  // The name is ignored: the answer depends on the object alone, so passing a name that doesn't
  // match it changes nothing.
  bool IsFrontPopup(UIHeader::EName, platform::GameObject* uiObj) override { return ui_->IsFrontPopup(uiObj); }
  using IGameUI::DestroyUI;
  void DestroyUI(UI::Base* ui) override { ui_->DestroyUI(ui); }
  void PushUI(UI::Base* uiBase) override;
  void LoadToastMessage() override;
  void ShowToastMessage(const std::string& title, const std::string& message, float duration,
                        std::function<void(platform::GameObject*)> onShow = nullptr,
                        std::function<void()> onClose = nullptr) override;
  void ShowToastMessage(UI::eToastIconType type, const std::string& message, float duration,
                        std::function<void(platform::GameObject*)> onShow = nullptr,
                        std::function<void()> onClose = nullptr) override;
  void ShowToastMessage(const std::string& message, float duration,
                        std::function<void(platform::GameObject*)> onShow = nullptr,
                        std::function<void()> onClose = nullptr) override;
  // The full form, with both an icon and a title. Unlike the overloads above it has no defaults,
  // so both callbacks must be passed, with nullptr for one that isn't wanted.
  void ShowToastMessage(UI::eToastIconType type, const std::string& title, const std::string& message, float duration,
                        std::function<void(platform::GameObject*)> onShow, std::function<void()> onClose);
  UI::UI_Popup_Common_A* OpenPopupNormal(const std::string& title, const std::string& content) override;
  UI::UI_Popup_Common_B* OpenPopupYesOrNo(const std::string& title, const std::string& content,
                                          const std::string& yesButton, const std::string& noButton,
                                          std::function<void(UI::ePopupResult)> onClick) override;
  UI::UI_Popup_Common_AB* OpenPopupOnlyTitleNormal(const std::string& title) override;
  UI::UI_Popup_Common_AB* OpenPopupOnlyTitleYesOrNo(const std::string& title, const std::string& yesButton,
                                                    const std::string& noButton,
                                                    std::function<void(UI::ePopupResult)> onClick) override;
  void ShowLoadingUI(bool isBlockTouch, bool isShowImg) override;
  void HideLoadingUI() override;
  bool IsLoadingBlockingTouch() const override;
  bool OnLoading() const;
  std::shared_ptr<platform::Sprite> GetUserGradeSprite(int level) override;
  std::shared_ptr<platform::Sprite> GetWorldGradeSprite(int level) override;
  std::shared_ptr<platform::Sprite> GetUserRankSprite(int rank) override;
  platform::Color GetRankBgColor(int rank) override;
  platform::GameObject* ObjCanvasForCapture() override { return scene_.panels.captureCanvas; }
  platform::Camera* CameraForCapture() override;
  using IGameUI::GetUI;
  using IGameUI::GetUILoaded;
  platform::GameObject* GetUI(UIHeader::EName name) override { return ui_->GetUI(name); }
  platform::GameObject* GetUILoaded(UIHeader::EName name) override { return ui_->GetUILoaded(name); }
  platform::GameObject* GetUIByTypeName(std::string_view typeName) override { return ui_->GetUIByTypeName(typeName); }
  void GetUIAsyncByTypeName(std::string_view typeName, std::function<void(platform::GameObject*)> onComplete) override {
    ui_->GetUIAsyncByTypeName(typeName, std::move(onComplete));
  }
  platform::GameObject* ShowUIByTypeName(std::string_view typeName) override { return ui_->ShowUIByTypeName(typeName); }
  void HideUIByTypeName(std::string_view typeName) override { ui_->HideUIByTypeName(typeName); }
  void DestroyUIByTypeName(std::string_view typeName) override { ui_->DestroyUIByTypeName(typeName); }
  void PopUIByKey(const std::string& key, platform::RectTransform* parent, bool initialize,
                  std::function<void(platform::GameObject*)> onComplete) override {
    ui_->PopUIByKey(key, parent, initialize, std::move(onComplete));
  }
  std::vector<platform::GameObject*> PoppedObjects(const std::string& key) override { return ui_->PoppedObjects(key); }
  UIManager& uiManager() { return *ui_; }
  std::shared_ptr<platform::Texture> GetTexture(const std::string& name) const { return ui_->GetTexture(name); }

  // The World object.
  IWorld* GetWorld();
  // Gives the concrete World, where GetWorld gives the interface. The raw pointer is returned only
  // while world_ still owns an object; without that test a caller could receive a pointer to a
  // World already destroyed.
  World* CurrentWorld() { return world_ ? currentWorld_ : nullptr; }
  const HostHooks& hooks() const { return hooks_; }

  float androidNavigationBarHeight() const { return androidNavigationBarHeight_; }
  const std::vector<PromotionCheck>& saveDataList() const { return saveDataList_; }
  size_t pendingToasts() const { return toastMessages_.size(); }

 protected:
  // Lets the base class reach the same object that GetWorld returns.
  IWorld* WorldObject() override { return GetWorld(); }
  // The forms that take a StateType are protected. Outside callers use the public overloads, while
  // these just hand the type and its parameter to the state machine.
  void DoChangeState(const StateType& type, StateParamPtr param) override {
    states_->ChangeState(type, std::move(param));
  }
  void DoChangeStateAsync(const StateType& type, StateParamPtr param, ChangeStateCallback onLoad, bool savePrevious,
                          bool byName) override {
    states_->ChangeStateAsync(type, std::move(param), std::move(onLoad), savePrevious, byName);
  }
  void DoPushState(const StateType& type, StateParamPtr param) override { states_->PushState(type, std::move(param)); }
  void DoPushStateAsync(const StateType& type, StateParamPtr param, ChangeStateCallback onLoad, bool byName) override {
    states_->PushStateAsync(type, std::move(param), std::move(onLoad), byName);
  }
  void DoPopAllStateAsyncTo(const std::type_info& type, StateParamPtr newParam, ChangeStateCallback onActive,
                            ChangeStateCallback onFinish) override {
    states_->PopAllStateAsyncTo(type, std::move(newParam), std::move(onActive), std::move(onFinish));
  }
  // Sets up the panels; a test host sets up its own.
  virtual void InitializeUI();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void MeasureAndroidBars();
  void FitCanvas();
  // Receives links from the device's link service, while onDeepLinkActivated takes a full address.
  // For "?fm_from=ad%20campaign&data=world_key%7C12" the route becomes "ad campaign" and the
  // pending action is WorldView with key 12. A data value that can't be read, such as
  // "book_key|abc", leaves an earlier pending action in place, though the route in the same link
  // is still taken.
  void OnDynamicLink(const std::string& url);
  // Steps shared by both intakes: the inflow route and the pending action from the query's pairs.
  void TakeDynamicLinkQuery(const std::string& query);
  platform::Routine ExcuteDynamicLink();
  platform::Routine _OnFinishPopAllState();
  // A pending action must survive until the main screen is current, and must be cleared once
  // carried out, or the same link would open its target again.
  void RunPendingDynamicLink();
  void StartPersonalVerification();
  platform::Routine JobToastLoop();
  // The source is taken by value, so the routine keeps its own and doesn't depend on a local of
  // the method that started it.
  platform::Routine JobDownloadContentsConfig(platform::TaskSource<platform::Unit> done);
  void ReadPromotionChecks();
  void WritePromotionChecks();

  SceneObjects scene_;
  // The loading cover while it lives: the canvas may go before the host at the end, with routines still
  // taking the cover down.
  platform::ObjectRef loadingCover_;
  // Reference members can't be rebound, so the host can't be assigned to, and both targets must
  // live as long as it does.
  const StateRegistry& registry_;
  const HostHooks& hooks_;
  ClientSettings settings_;
  std::shared_ptr<AppConfig> config_;
  std::shared_ptr<ContentsConfig> contentsConfig_;
  std::string inflowRoute_;
  std::shared_ptr<DynamicLinkData> dynamicLinkData_;
  std::string deeplinkURL_;
  float androidNavigationBarHeight_ = 0;
  bool isLowRAM = false;
  std::vector<PromotionCheck> saveDataList_;
  // Receives the host while the host is still being built. The members declared below don't exist
  // yet at that moment, so the queue's constructor may store the reference but must not call back
  // through it.
  UserReportQueue userReports_{*this};
  std::unique_ptr<platform::OnlineServices> onlineServices_;
  std::deque<sToastMessage> toastMessages_;
  // Runs while toasts are queued or shown; none polls an empty queue, so an idle host leaves its frame loop asleep.
  platform::RoutineHandle toastLoop_;
  bool started_ = false;
  // A borrowed plain pointer, which doesn't turn null by itself when the toast view is destroyed.
  // The object reference beside it is there to follow the toast's object.
  UI::UI_Toast_Message* uiToastMessage = nullptr;
  platform::ObjectRef uiToastObject_;
  // Declared before the screens so that states, which hold facets of World, go first.
  std::unique_ptr<IWorld> world_;
  // The object owned by world_, under its concrete type. It owns nothing and must be set together
  // with world_; read it through CurrentWorld, which checks the owner first.
  World* currentWorld_ = nullptr;
  // Destroyed after the state machine and before the World, so panels are still there while the
  // screens are torn down.
  std::unique_ptr<UIManager> ui_;
  // Keep this last. Being declared last, it is destroyed first, while the panels, the World and
  // the configuration that screens may use still exist.
  std::unique_ptr<StateMachine> states_;
};
