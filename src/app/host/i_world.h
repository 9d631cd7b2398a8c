#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/e_home_module_action_type.h"
#include "app/host/e_web_command.h"
#include "app/states/e_game_state.h"
#include "content/config/user_prefs.h"
#include "net/messages/ardeo_ai_messages.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"
#include "platform/rx/subject.h"

enum class SNS_Type : int32_t;
struct Default_With_EXP_Ack;
struct HomeModuleWorldDetailStructure;
struct WriterInfoStructure;
struct GenreInfo;
struct BookInsert;
class WebViewController;

namespace platform {
class GameObject;
}
namespace ZRPool {
struct PoolViewObjectUnit;
struct PoolSpriteUnit;
}  // namespace ZRPool

// The facets of the app-wide service object. Each is an interface of the one World object; the
// host hands them out through IGame::GetWorld.

class IWorld {
 public:
  virtual ~IWorld() = default;
  // Takes the experience, level and mission of a reply that earned experience (the request layer
  // hands every such reply here before its caller's handler).
  virtual void HandleExp(const Default_With_EXP_Ack& ack) = 0;
};

// The signed-in session: the user record, token, balances, sign-in, sign-out, account deletion.
class IWorldUser : public virtual IWorld {
 public:
  // What Login reports when no readable answer came (an error status, a body that is no reply, a success
  // without a token) rather than a refusal: the stored sign-in is kept for the next start.
  static constexpr int kLoginServerError = -1000;
  using SocialLoginResult =
      std::function<void(int err, const std::string& msg, const std::string& snsId, const std::string& accessToken)>;

  virtual UserPrefs* User() = 0;
  // Replaces the session record; nothing is stored.
  virtual void SetUser(std::shared_ptr<UserPrefs> user) = 0;
  virtual int Coin() const = 0;
  virtual void SetCoin(int coin) = 0;
  virtual platform::ReactiveProperty<int>& ObservableCoin() = 0;
  virtual int Energy() const = 0;
  virtual void SetEnergy(int energy) = 0;
  virtual platform::ReactiveProperty<int>& ObservableEnergy() = 0;
  virtual int Exp() const = 0;
  virtual void SetExp(int exp) = 0;
  virtual platform::ReactiveProperty<int>& ObservableExp() = 0;
  virtual SNS_Type SnsTypeAsEnum() const = 0;
  virtual const std::string& Token() const = 0;
  // The signed-in gate: a token is held.
  virtual bool HasToken() const = 0;
  // The app configuration's PayPal switch, written at start-up.
  virtual void UsePayPal(bool use) = 0;
  // The record of a novel being created; none until a novel's creation makes one.
  virtual std::shared_ptr<::BookInsert> BookInsert() const = 0;
  // Nothing in the app makes a draft; a screen that builds a book, or a test, hands one here.
  virtual void SetBookInsert(std::shared_ptr<::BookInsert> draft) = 0;
  virtual const std::string& UserDescription() const = 0;
  virtual void SetUserDescription(std::string description) = 0;
  // The user's nickname, or "guest" without one: the user name of analytics events.
  virtual std::string NickNameForTracking() const = 0;
  // The writer registration record; null until a writer screen sets one.
  virtual const WriterInfoStructure* WriterUserInfo() const = 0;
  virtual void SetWriterUserInfo(const WriterInfoStructure& info) = 0;
  // False without a nickname; otherwise exact (case-sensitive) equality with it.
  virtual bool IsMyNickName(const std::string& nickName) const = 0;
  // The stored user record "PelkoAuthorization", which then becomes the session record; when none is stored or
  // it cannot be read, the session record, unchanged.
  virtual std::shared_ptr<UserPrefs> GetUserInfoPrefs() = 0;
  // Whether a readable user record is stored: the maintenance gate holds only users who have one.
  virtual bool HasStoredUserInfo() = 0;
  // Stores the session record, protected.
  virtual void SaveUserInfoPrefs() = 0;

  // Sign-in by nickname; onComplete gets 0 when signed in, the backend's refusal code, or
  // kLoginServerError.
  virtual void Login(const std::string& nickName, std::function<void(int result)> onComplete) = 0;
  // The provider's sign-in page in the popup web view, then the backend sign-in; onResult only
  // with the backend's answer.
  virtual void SocialLogin_Webview(SNS_Type type, SocialLoginResult onResult) = 0;
  // The provider's sign-in in the external browser; gives (and first hands setIdentifier) the
  // device identifier under which the backend keeps the outcome.
  virtual std::string SocialLogin_WebBrowser(SNS_Type type, std::function<void(const std::string&)> setIdentifier) = 0;
  // The backend sign-in with a social account.
  virtual void SocialLogin(SNS_Type snstype, const std::string& snsid, const std::string& accessToken, int32_t ctype,
                           SocialLoginResult onResult) = 0;
  // Sign-out; onResult gets the reply's code and message, or the failure's.
  virtual void Logout(std::function<void(int err, const std::string& msg)> onResult) = 0;
  // Account deletion; onResult gets the reply's code and message (not called when the request failed).
  virtual void Signout(std::function<void(int err, const std::string& msg)> onResult) = 0;
};

// A pending link: the state class to open and the web page it shows.
struct PelkoLink {
  std::string classType;
  EWebCommand webCmd = EWebCommand::Nothing;
  std::string api;
  std::string key;
  std::string id;
  float period = 0;
};

// App-wide storage: the pending link, the web-view id counter, and the pools of view units and
// downloaded pictures. A unit is rented, kept by its renter and given back with Return.
class IWorldStorage {
 public:
  using ViewUnit = std::shared_ptr<ZRPool::PoolViewObjectUnit>;
  using SpriteUnit = std::shared_ptr<ZRPool::PoolSpriteUnit>;

  virtual ~IWorldStorage() = default;
  virtual const std::optional<PelkoLink>& Link() const = 0;
  virtual void SetLink(std::optional<PelkoLink> link) = 0;
  virtual int WebviewUid() const = 0;
  virtual void SetWebviewUid(int uid) = 0;
  // Makes the start-up pools, one step a frame; onUpdate(total, step) before each step.
  virtual platform::Routine CreatePoolAll(std::function<void(int total, int step)> onUpdate) = 0;
  virtual void DestroyAll() = 0;
  // Rents a view unit of the pool key path, or the picture at the address path with its longer side
  // reduced to maxSize (0 or less: as it is). An empty path does nothing and never calls back.
  // onLoaded gets the unit, or none when the rental failed, with the caller's owner ambient and only
  // while that owner lives. A unit at hand (an idle view, a loaded picture) arrives before the call
  // returns. Lambdas must name their parameter type, which picks the kind of unit.
  virtual void RentAsync(const std::string& path, std::function<void(ViewUnit)> onLoaded, int maxSize) = 0;
  virtual void RentAsync(const std::string& path, std::function<void(SpriteUnit)> onLoaded, int maxSize) = 0;
  // The same for a target: when the target is absent or gone on arrival, the unit goes back at once
  // and onLoaded is not called.
  virtual void RentAsync(const std::string& path, platform::OwnerRef target, std::function<void(ViewUnit)> onLoaded,
                         int maxSize) = 0;
  virtual void RentAsync(const std::string& path, platform::OwnerRef target, std::function<void(SpriteUnit)> onLoaded,
                         int maxSize) = 0;
  // Gives a unit back; none does nothing.
  virtual void Return(const ViewUnit& unit) = 0;
  virtual void Return(const SpriteUnit& unit) = 0;
};

// Opens screens the user did not reach by tapping through the screens in between: reserved screens of
// notifications, home-module actions, the world-join flow, world pages from home modules and the entries to
// world and novel creation.
class IWorldFunction {
 public:
  virtual ~IWorldFunction() = default;
  // The world-join flow: at once for an original world, otherwise after the join state, by the application
  // popup. onResultJoinState(err, allow_yn) hears the join state's reply; each callback may be empty.
  virtual void RequestWorldJoin(int worldKey, bool isOriginalWorld, const std::string& worldTitle,
                                std::function<void()> onCompleted, std::function<void()> onRequested,
                                std::function<void(int err, int allow_yn)> onResultJoinState) = 0;
  virtual void ExcuteHomeModuleAction(eHomeModuleActionType actionType, const std::string& link, int path_key,
                                      int world_key, const std::string& strParam0) = 0;
  // The main screen's current tab; 0 when there is no main screen.
  virtual int GetMainTabCurrentIndex() = 0;
  // Opens the screen a notification reserved, if any.
  virtual void MovePushNotificationState() = 0;
  // Opens the screen of a screen id with its keys; an id without a route does nothing.
  virtual void MoveState(EGameState state, const std::vector<int32_t>& content) = 0;
  // Opens the world page of a home module's card; none, or a call while the last one still loads, is ignored.
  virtual void GoToWorldCategoryDetail(const HomeModuleWorldDetailStructure* homeModule_data) = 0;
  virtual void GoToAIimage() = 0;
  virtual void GoToWriterRegister() = 0;
  virtual void WatchRewardAds(int itemKey, int world_key, std::function<void()> onComplete) = 0;
};

// Small values that screens of different subsystems share.
class IWorldData : public virtual IWorld {
 public:
  // The entry source of the AI image screens' analytics events.
  virtual std::string Get_ai_image_from() const = 0;
  virtual bool IsChangingWorldHomePage() const = 0;
  virtual void SetIsChangingWorldHomePage(bool changing) = 0;
  // The item kinds of the world's purchased-items request; none before LoadItemTypes.
  virtual const std::optional<std::string>& ItemTypes() const = 0;
  virtual void LoadItemTypes() = 0;
  // The cached story genres; null until set.
  virtual std::shared_ptr<const std::vector<GenreInfo>> StoryGenre() const = 0;
  virtual void SetStoryGenre(std::shared_ptr<const std::vector<GenreInfo>> genres) = 0;
};

// Opens and closes the native web views of web pages and popups.
class IWorldWebView : public virtual IWorld {
 public:
  using WebViewActions = std::vector<std::function<void(const std::string&)>>;
  // A new controller with the next number (1, 2, ... for the life of this object), kept among the
  // open ones. actions: the result callback, then the page-loaded callback.
  virtual std::shared_ptr<WebViewController> OpenWebView(EWebCommand cmd, WebViewActions actions) = 0;
  // Closes the controller's native view and drops it from the open ones; none does nothing.
  virtual void CloseWebView(const std::shared_ptr<WebViewController>& controller) = 0;
};

// The client of the outside AI image service. Every operation returns at once; the exchange runs on the host's
// routine runner, so it outlives the screen that started it, and the handler gets exactly one call on the main
// thread, a frame later at the earliest: the outcome, and the reply only with SUCCESS. A handler is withheld once
// the owner that was ambient at the call is gone. Failures show their popup whether or not anyone still listens.
class IWorldArdeoAI {
 public:
  template <class Ack>
  using Handler = std::function<void(eResultCode, const std::optional<Ack>&)>;

  virtual ~IWorldArdeoAI() = default;
  // POST "drawing".
  virtual void RequestDrawing(const ArdeoAI::Drawing_Req& reqData, Handler<ArdeoAI::Drawing_Ack> onResult) = 0;
  // POST "prompt-drawing".
  virtual void RequestDrawing(const ArdeoAI::DrawingFeeePrompt_Req& reqData,
                              Handler<ArdeoAI::Drawing_Ack> onResult) = 0;
  // GET "drawing/{id}".
  virtual void RequestDrawingResult(int id, Handler<ArdeoAI::DrawingResult_Ack> onResult) = 0;
  // POST "upscaling".
  virtual void RequestUpscaling(const ArdeoAI::Upscaling_Req& reqData, Handler<ArdeoAI::Upscaling_Ack> onResult) = 0;
  // GET "upscaling/{id}".
  virtual void RequestUpscalingResult(int id, Handler<ArdeoAI::UpscalingResult_Ack> onResult) = 0;
  // Takes the service's address and key for the server target from the text table; an entry the table lacks keeps
  // the setting's value.
  virtual void InitArdeoAI() = 0;
};
