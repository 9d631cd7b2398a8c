/*
 * Divides the host into facets, so that states, views and the content layer can hold just the part
 * they use. The typed templates turn a class into a StateType, a type_info or its kTypeName and
 * pass that to a virtual function, because a virtual function cannot itself be a template. State
 * operations end in the protected Do functions, view operations in the by-name forms, and views
 * come back as game objects from which the wanted component is taken. The facets inherit IGame
 * virtually, so one object can implement them all around a single base.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/host/user_report.h"
#include "app/popups/popup_types.h"
#include "app/states/e_game_state.h"
#include "app/states/game_state_param.h"
#include "app/states/state_messages.h"
#include "app/views/ui_header.h"
#include "content/config/i_app_config_host.h"
#include "platform/runtime/task.h"
#include "platform/scene/widgets.h"

namespace platform {
class Camera;
class Component;
class GameObject;
class RectTransform;
class CanvasScaler;
}  // namespace platform

namespace GameState {
// A declaration alone is not enough for the dynamic casts in StateTypeOf and FindState; code that
// instantiates them needs the complete class.
class AbstractGameState;
}
namespace UI {
class Base;
class UI_Popup_Common_A;
class UI_Popup_Common_B;
class UI_Popup_Common_AB;
}  // namespace UI

class IWorld;
class AppConfig;
class ContentsConfig;
struct ClientSettings;
struct DynamicLinkData;

using StatePtr = std::shared_ptr<GameState::AbstractGameState>;

// How the state machine makes a state of a type it is asked for.
struct StateType {
  // Points to a type_info, which lives as long as the program, so a StateType can be copied and
  // kept freely. It must not be null, as PopAllStateAsync dereferences it.
  const std::type_info* type;
  // Makes a new state on each call, with no parameter; the StateParamPtr travels separately.
  std::function<StatePtr()> make;
  // Based on dynamic_cast, so it also accepts classes derived from the type and answers false for
  // null, whereas comparing type stands for the exact class.
  std::function<bool(const GameState::AbstractGameState*)> isInstance;
};

// T must derive from AbstractGameState and be constructible without arguments. The lambdas capture
// nothing, so the result depends on no object's lifetime.
template <class T>
StateType StateTypeOf() {
  return {&typeid(T), [] { return std::make_shared<T>(); },
          [](const GameState::AbstractGameState* s) { return dynamic_cast<const T*>(s) != nullptr; }};
}

// The host's shared services; the other facets extend it.
class IGame {
 public:
  virtual ~IGame() = default;

  // The object on whose scheduler states and views start their routines.
  virtual platform::Component& SurrogateMono() = 0;
  virtual bool IsLowRAM() const = 0;
  // The World service object as facet T, or null when it does not offer T.
  template <class T>
  T* GetWorld() {
    // The facet need not be related to IWorld: the cast looks through the actual object. A null
    // WorldObject() gives null as well. IWorld is merely declared here, so callers need its full
    // definition.
    return dynamic_cast<T*>(WorldObject());
  }
  virtual void InitializeWorld() = 0;
  // Takes the loading cover down first in effect, then shows what fits the code: the coin shop for
  // 72, otherwise a message popup over the unchanged screen.
  virtual void HandleCommonError(int error) = 0;
  // Has a visible side effect: a refusal opens the popup that explains it. Call it when the user
  // asks for the content, not to filter a list.
  virtual bool IsAllowAdultContents(bool isAdultContents, const std::string& ownerName) = 0;

 protected:
  virtual IWorld* WorldObject() = 0;
};

// A marker facet: the way states reach the World facets.
class IGameWorld : public virtual IGame {};

// The virtual base matters here as in the other facets. With plain inheritance a host built from
// several facets would hold several IGame parts, and converting it to IGame would be ambiguous.
class IGameUGS : public virtual IGame {
 public:
  virtual void AddUserReport(eUserReportCategory category, const std::string& summary, const std::string& description,
                             bool isAttachScreenshot) = 0;
};

// The configuration's accessors come from IAppConfigHost, the content layer's view of the host.
class IGameApplication : public virtual IGame, public IAppConfigHost {
 public:
  virtual ContentsConfig* GetContentsConfig() = 0;
  virtual bool IsShowAdsNative() = 0;
  virtual bool IsShowAdsReward() = 0;
  virtual const std::string& InflowRoute() const = 0;
  virtual DynamicLinkData* GetDynamicLinkData() = 0;
  virtual void SetDynamicLinkData(std::shared_ptr<DynamicLinkData> data) = 0;
  // Also changes state: promotions already checked today lose is_show, and the stored check list
  // is written back.
  virtual bool HasPromotions() = 0;
  // In canvas units, not pixels, and 0 while the preference switch is off even if a bar was
  // measured.
  virtual float AndroidNavigationBarHeight() = 0;
  // True lifts the page and popup panels by the measured bar and leaves them alone when none was
  // measured; false puts their bottom back to 0.
  virtual void ApplyBottomOffset(bool isActive) = 0;
  // The two flags choose one of four prices in the contents configuration, so it must be loaded
  // before the answer means anything.
  virtual int GetAIimageCost(bool isFreePrompt, bool isRetry) = 0;
  // Downloads the contents configuration of the current server target; never fails (a failure keeps the
  // default document).
  virtual platform::Task<platform::Unit> DownloadContentsConfigTask() = 0;
};

// The screen state machine.
class IGameState : public virtual IGame {
 public:
  virtual EGameState CurrentStateId() const = 0;
  virtual GameState::AbstractGameState* CurrentState() const = 0;
  virtual bool IsChanging() const = 0;
  virtual bool IsCurrent(EGameState id) const = 0;
  virtual bool IsCurrent(const GameState::AbstractGameState* state) const = 0;
  // The returned vector shares ownership, so the states in it stay alive while the caller holds
  // it, even if the stack changes meanwhile.
  virtual std::vector<StatePtr> GetAllStates(bool includeCurrent) const = 0;
  virtual int StateStackCount(EGameState id) const = 0;
  virtual bool HasState(const std::type_info& type) const = 0;

  // Returns the first match in the order of GetAllStates, and a class derived from T matches too.
  // The result is a plain pointer: the vector of owners is gone on return, so it is valid just as
  // long as something else keeps the state.
  template <class T>
  T* FindState(bool includeCurrent) {
    for (auto& s : GetAllStates(includeCurrent))
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  template <class T>
  void ChangeState(StateParamPtr param) {
    DoChangeState(StateTypeOf<T>(), std::move(param));
  }
  // By default the current state is kept as the previous one. The trailing false tells the
  // implementation that the request names a class and not a type name.
  template <class T>
  void ChangeStateAsync(StateParamPtr param = nullptr, ChangeStateCallback onLoad = nullptr, bool savePrevious = true) {
    DoChangeStateAsync(StateTypeOf<T>(), std::move(param), std::move(onLoad), savePrevious, false);
  }
  // A class that overrides this hides the other ChangeStateAsync overloads, templates included,
  // for callers using that class, unless it brings them back with a using declaration.
  virtual void ChangeStateAsync(const std::string& typeName, StateParamPtr param, ChangeStateCallback onLoad,
                                bool savePrevious) = 0;
  virtual void BackStateAsync(StateParamPtr newParam, ChangeStateCallback onLoad) = 0;
  template <class T>
  void PushState(StateParamPtr param) {
    DoPushState(StateTypeOf<T>(), std::move(param));
  }
  template <class T>
  void PushStateAsync(StateParamPtr param = nullptr, ChangeStateCallback onLoad = nullptr) {
    DoPushStateAsync(StateTypeOf<T>(), std::move(param), std::move(onLoad), false);
  }
  virtual void PopState(bool isUndisposed) = 0;
  virtual void PopStateAsync(StateParamPtr newParam = nullptr, ChangeStateCallback onResume = nullptr) = 0;
  virtual void PopAllState(bool keepCurrentState, bool isUndisposed, bool isLastResumeInvoked) = 0;
  virtual void PopAllStateAsync(StateParamPtr newParam = nullptr, ChangeStateCallback onResume = nullptr) = 0;
  // Hands over just the type_info and no maker, so the implementation can look for T among its
  // states but is given no means to create one.
  template <class T>
  void PopAllStateAsync(StateParamPtr newParam, ChangeStateCallback onActive, ChangeStateCallback onFinish) {
    DoPopAllStateAsyncTo(typeid(T), std::move(newParam), std::move(onActive), std::move(onFinish));
  }
  // The same operations for a state class known by its registered type rather than by its name in code.
  void ChangeStateAsync(const StateType& type, StateParamPtr param, ChangeStateCallback onLoad, bool savePrevious) {
    DoChangeStateAsync(type, std::move(param), std::move(onLoad), savePrevious, false);
  }
  void PushStateAsync(const StateType& type, StateParamPtr param, ChangeStateCallback onLoad = nullptr) {
    DoPushStateAsync(type, std::move(param), std::move(onLoad), false);
  }
  void PopAllStateAsync(const StateType& type, StateParamPtr newParam, ChangeStateCallback onActive,
                        ChangeStateCallback onFinish) {
    DoPopAllStateAsyncTo(*type.type, std::move(newParam), std::move(onActive), std::move(onFinish));
  }
  virtual void DisposeAllPrevious(GameState::AbstractGameState* stopState) = 0;
  virtual void Stop() = 0;
  virtual void SendMessage(const AbstractStateMessage& message, bool includeCurrent) = 0;

 protected:
  // The typed and the StateType forms meet in these functions, so an implementer writes each
  // operation once and a change here reaches both ways of calling it.
  virtual void DoChangeState(const StateType& type, StateParamPtr param) = 0;
  virtual void DoChangeStateAsync(const StateType& type, StateParamPtr param, ChangeStateCallback onLoad,
                                  bool savePrevious, bool byName) = 0;
  virtual void DoPushState(const StateType& type, StateParamPtr param) = 0;
  virtual void DoPushStateAsync(const StateType& type, StateParamPtr param, ChangeStateCallback onLoad,
                                bool byName) = 0;
  virtual void DoPopAllStateAsyncTo(const std::type_info& type, StateParamPtr newParam, ChangeStateCallback onActive,
                                    ChangeStateCallback onFinish) = 0;
};

// Views, popups, toasts and the loading cover. View classes name themselves with
// `static constexpr std::string_view kTypeName`; the typed operations look that name up.
class IGameUI : public virtual IGame {
 public:
  virtual platform::GameObject* UICanvas() = 0;
  virtual platform::CanvasScaler* UICanvasScaler() = 0;
  virtual platform::RectTransform& CanvasRectTransform() = 0;
  virtual platform::RectTransform& PageRectTransform() = 0;
  virtual platform::RectTransform& TopRectTransform() = 0;
  virtual UI::Base* CurPage() = 0;

  // Null both when there is no object and when the object lacks a T component, so callers have to
  // check the result.
  template <class T>
  T* GetUI() {
    return AsView<T>(GetUIByTypeName(T::kTypeName));
  }
  template <class T>
  T* GetUILoaded() {
    // The type name is first translated into a UIHeader name. A class without one gives null here,
    // while GetUI passes the type name on directly.
    auto name = UINameOf(T::kTypeName);
    return name ? AsView<T>(GetUILoaded(*name)) : nullptr;
  }
  template <class T>
  void GetUIAsyc(std::function<void(T*)> onComplete) {
    // The callback is copied into the lambda, since the view may arrive after this function has
    // returned. It is called with null when no view of class T results.
    GetUIAsyncByTypeName(T::kTypeName, [onComplete](platform::GameObject* go) {
      if (onComplete) onComplete(AsView<T>(go));
    });
  }
  // The task form, for a routine: `T* page = co_await iUI->GetUIAsyc<T>();` (null when none can be made).
  template <class T>
  platform::Task<T*> GetUIAsyc() {
    platform::TaskSource<T*> handed;
    // The lambda keeps its own copy of the source, and copies share one result, so the task
    // completes even though the local variable is gone by then.
    GetUIAsyc<T>([handed](T* view) { handed.SetResult(view); });
    return handed.GetTask();
  }
  virtual std::shared_ptr<platform::Sprite> GetSprite(const std::string& spriteName) = 0;
  virtual std::shared_ptr<platform::Sprite> GetSprite(int atlasIndex, const std::string& spriteName) = 0;
  virtual bool IsUIActive(const std::string& typeName) = 0;
  virtual bool IsAnyPopupActive() = 0;
  virtual bool IsFrontPopup(UIHeader::EName name, platform::GameObject* uiObj) = 0;
  template <class T>
  T* ShowUI() {
    return AsView<T>(ShowUIByTypeName(T::kTypeName));
  }
  template <class T>
  void HideUI() {
    HideUIByTypeName(T::kTypeName);
  }
  template <class T>
  void DestroyUI() {
    DestroyUIByTypeName(T::kTypeName);
  }
  virtual void DestroyUI(UI::Base* ui) = 0;
  template <class T>
  void PopUIAsync(platform::RectTransform* parent, std::function<void(T*)> onComplete) {
    // The class name serves as the key. Use the overload with a key when objects of one class have
    // to be kept apart.
    PopUIAsync<T>(std::string(T::kTypeName), parent, std::move(onComplete));
  }
  template <class T>
  void PopUIAsync(const std::string& key, platform::RectTransform* parent, std::function<void(T*)> onComplete) {
    // Typed calls ask for initialization each time; code that wants an uninitialized object has to
    // call PopUIByKey itself.
    PopUIByKey(key, parent, true, [onComplete](platform::GameObject* go) {
      if (onComplete) onComplete(go ? go->GetComponent<T>() : nullptr);
    });
  }
  // The task forms: `T* cell = co_await iGameUI->PopUIAsync<T>(parent);`.
  template <class T>
  platform::Task<T*> PopUIAsync(platform::RectTransform* parent) {
    return PopUIAsync<T>(std::string(T::kTypeName), parent);
  }
  template <class T>
  platform::Task<T*> PopUIAsync(const std::string& key, platform::RectTransform* parent) {
    platform::TaskSource<T*> popped;
    // Built on the callback form, so a missing object or component ends the wait with null instead
    // of leaving the routine suspended.
    PopUIAsync<T>(key, parent, [popped](T* view) { popped.SetResult(view); });
    return popped.GetTask();
  }
  virtual void PushUI(UI::Base* uiBase) = 0;
  // Looks just under the class name: objects popped with another key are not found, and objects
  // without a T component are left out.
  template <class T>
  std::vector<T*> AnyPoppedUiOn() {
    std::vector<T*> out;
    for (platform::GameObject* go : PoppedObjects(std::string(T::kTypeName)))
      if (T* t = go->GetComponent<T>()) out.push_back(t);
    return out;
  }
  virtual void LoadToastMessage() = 0;
  virtual void ShowToastMessage(const std::string& title, const std::string& message, float duration,
                                std::function<void(platform::GameObject*)> onShow = nullptr,
                                std::function<void()> onClose = nullptr) = 0;
  virtual void ShowToastMessage(UI::eToastIconType type, const std::string& message, float duration,
                                std::function<void(platform::GameObject*)> onShow = nullptr,
                                std::function<void()> onClose = nullptr) = 0;
  virtual void ShowToastMessage(const std::string& message, float duration,
                                std::function<void(platform::GameObject*)> onShow = nullptr,
                                std::function<void()> onClose = nullptr) = 0;
  virtual UI::UI_Popup_Common_A* OpenPopupNormal(const std::string& title, const std::string& content) = 0;
  virtual UI::UI_Popup_Common_B* OpenPopupYesOrNo(const std::string& title, const std::string& content,
                                                  const std::string& yesButton, const std::string& noButton,
                                                  std::function<void(UI::ePopupResult)> onClick) = 0;
  virtual UI::UI_Popup_Common_AB* OpenPopupOnlyTitleNormal(const std::string& title) = 0;
  virtual UI::UI_Popup_Common_AB* OpenPopupOnlyTitleYesOrNo(const std::string& title, const std::string& yesButton,
                                                            const std::string& noButton,
                                                            std::function<void(UI::ePopupResult)> onClick) = 0;
  virtual void ShowLoadingUI(bool isBlockTouch, bool isShowImg) = 0;
  virtual void HideLoadingUI() = 0;
  // Whether the loading cover is up and takes the touches.
  virtual bool IsLoadingBlockingTouch() const = 0;
  virtual std::shared_ptr<platform::Sprite> GetUserGradeSprite(int level) = 0;
  // Null for levels outside 1 to 100, so the caller needs a picture or an empty state for that.
  // GetUserGradeSprite instead holds to its first and last badge.
  virtual std::shared_ptr<platform::Sprite> GetWorldGradeSprite(int level) = 0;
  virtual std::shared_ptr<platform::Sprite> GetUserRankSprite(int rank) = 0;
  virtual platform::Color GetRankBgColor(int rank) = 0;
  virtual platform::GameObject* ObjCanvasForCapture() = 0;
  // The camera that draws the capture canvas; none when the host has no capture canvas.
  virtual platform::Camera* CameraForCapture() = 0;

  // By-name forms behind the typed operations.
  virtual platform::GameObject* GetUI(UIHeader::EName name) = 0;
  virtual platform::GameObject* GetUILoaded(UIHeader::EName name) = 0;
  virtual platform::GameObject* GetUIByTypeName(std::string_view typeName) = 0;
  // The name is a view. An implementation that needs it after returning must copy it, unless the
  // text is known to be static as kTypeName is.
  virtual void GetUIAsyncByTypeName(std::string_view typeName,
                                    std::function<void(platform::GameObject*)> onComplete) = 0;
  virtual platform::GameObject* ShowUIByTypeName(std::string_view typeName) = 0;
  virtual void HideUIByTypeName(std::string_view typeName) = 0;
  virtual void DestroyUIByTypeName(std::string_view typeName) = 0;
  // The callback may be given null; the typed forms pass that on to their callers.
  virtual void PopUIByKey(const std::string& key, platform::RectTransform* parent, bool initialize,
                          std::function<void(platform::GameObject*)> onComplete) = 0;
  virtual std::vector<platform::GameObject*> PoppedObjects(const std::string& key) = 0;

 private:
  // The one place where a game object becomes a typed view, so GetUI, GetUILoaded, GetUIAsyc and
  // ShowUI treat a missing object and a missing component alike.
  template <class T>
  static T* AsView(platform::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
  }
};
