#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/host/i_world.h"
#include "app/states/e_game_state.h"
#include "content/config/e_server_target.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"
#include "services/world/screen_routes.h"

class IGame;
class IGameState;
class IGameUI;
class IGameApplication;
class IGameUGS;
struct Login_Ack;
struct WorldCategoryDetailStructure;
class RewardAdWatcher;
class SignInResultGate;
namespace UI {
class Base;
}
namespace platform {
class GameObject;
class KeyStore;
class WebViewFactory;
}  // namespace platform
namespace ZRPool {
class ObjectPoolMgr;
}

// The app-wide service object: the session, navigation, storage, web views and the AI service
// client, handed out per facet.
class World : public platform::Owner,
              public virtual IWorld,
              public IWorldUser,
              public IWorldStorage,
              public IWorldFunction,
              public IWorldData,
              public IWorldWebView,
              public IWorldArdeoAI,
              public IWorldRouting {
 public:
  // The routes outlive World: the composition root keeps them for the process.
  World(IGame& game, const ScreenRoutes& routes);
  ~World() override;
  // Runs after each sign-in, once the session holds the account (the composition root hands on what must
  // follow a sign-in, such as store purchases left unreported).
  void SetOnSignedIn(std::function<void()> onSignedIn) { onSignedIn_ = std::move(onSignedIn); }

  // IWorld
  void HandleExp(const Default_With_EXP_Ack& ack) override;

  // IWorldUser
  UserPrefs* User() override { return user_.get(); }
  void SetUser(std::shared_ptr<UserPrefs> user) override { user_ = std::move(user); }
  int Coin() const override { return coin_.Value(); }
  void SetCoin(int coin) override { coin_.SetValue(coin); }
  platform::ReactiveProperty<int>& ObservableCoin() override { return coin_; }
  int Energy() const override { return energy_.Value(); }
  void SetEnergy(int energy) override { energy_.SetValue(energy); }
  platform::ReactiveProperty<int>& ObservableEnergy() override { return energy_; }
  int Exp() const override { return exp_.Value(); }
  void SetExp(int exp) override { exp_.SetValue(exp); }
  platform::ReactiveProperty<int>& ObservableExp() override { return exp_; }
  SNS_Type SnsTypeAsEnum() const override;
  const std::string& Token() const override;
  bool HasToken() const override;
  void UsePayPal(bool use) override { usePayPal_ = use; }
  std::shared_ptr<::BookInsert> BookInsert() const override { return bookInsert_; }
  void SetBookInsert(std::shared_ptr<::BookInsert> draft) override { bookInsert_ = std::move(draft); }
  const std::string& UserDescription() const override { return userDescription_; }
  void SetUserDescription(std::string description) override { userDescription_ = std::move(description); }
  std::string NickNameForTracking() const override;
  const WriterInfoStructure* WriterUserInfo() const override { return writerUserInfo_.get(); }
  void SetWriterUserInfo(const WriterInfoStructure& info) override;
  bool IsMyNickName(const std::string& nickName) const override;
  std::shared_ptr<UserPrefs> GetUserInfoPrefs() override;
  bool HasStoredUserInfo() override;
  void SaveUserInfoPrefs() override;
  void Login(const std::string& nickName, std::function<void(int result)> onComplete) override;
  void SocialLogin_Webview(SNS_Type type, SocialLoginResult onResult) override;
  std::string SocialLogin_WebBrowser(SNS_Type type, std::function<void(const std::string&)> setIdentifier) override;
  void SocialLogin(SNS_Type snstype, const std::string& snsid, const std::string& accessToken, int32_t ctype,
                   SocialLoginResult onResult) override;
  void Logout(std::function<void(int err, const std::string& msg)> onResult) override;
  void Signout(std::function<void(int err, const std::string& msg)> onResult) override;
  static constexpr const char* kUserPrefsKey = "PelkoAuthorization";
  // Seconds between removing the push device token and signing out.
  static constexpr double kDeviceTokenWaitSeconds = 0.2;

  // IWorldData
  std::string Get_ai_image_from() const override;
  bool IsChangingWorldHomePage() const override { return isChangingWorldHomePage_; }
  void SetIsChangingWorldHomePage(bool changing) override { isChangingWorldHomePage_ = changing; }
  const std::optional<std::string>& ItemTypes() const override { return itemTypes_; }
  void LoadItemTypes() override;
  std::shared_ptr<const std::vector<GenreInfo>> StoryGenre() const override { return storyGenre_; }
  void SetStoryGenre(std::shared_ptr<const std::vector<GenreInfo>> genres) override { storyGenre_ = std::move(genres); }

  // IWorldWebView
  std::shared_ptr<WebViewController> OpenWebView(EWebCommand cmd, WebViewActions actions) override;
  void CloseWebView(const std::shared_ptr<WebViewController>& controller) override;
  const std::vector<std::shared_ptr<WebViewController>>& OpenWebViews() const { return webViewControllers_; }
  // Where native web views come from: a scripted one (journaled in the data folder) unless set.
  platform::WebViewFactory& WebViews();
  void SetWebViewFactory(std::shared_ptr<platform::WebViewFactory> factory) { webViewFactory_ = std::move(factory); }

  // IWorldStorage
  const std::optional<PelkoLink>& Link() const override { return link_; }
  void SetLink(std::optional<PelkoLink> link) override { link_ = std::move(link); }
  int WebviewUid() const override { return webviewUid_; }
  void SetWebviewUid(int uid) override { webviewUid_ = uid; }
  platform::Routine CreatePoolAll(std::function<void(int total, int step)> onUpdate) override;
  void DestroyAll() override;
  void RentAsync(const std::string& path, std::function<void(ViewUnit)> onLoaded, int maxSize) override;
  void RentAsync(const std::string& path, std::function<void(SpriteUnit)> onLoaded, int maxSize) override;
  void RentAsync(const std::string& path, platform::OwnerRef target, std::function<void(ViewUnit)> onLoaded,
                 int maxSize) override;
  void RentAsync(const std::string& path, platform::OwnerRef target, std::function<void(SpriteUnit)> onLoaded,
                 int maxSize) override;
  void Return(const ViewUnit& unit) override;
  void Return(const SpriteUnit& unit) override;
  // Makes the view pool keyed by the view class's name with count instances preloaded.
  template <class T>
  platform::Task<platform::Unit> CreateViewObjectPool(int count) {
    return CreateViewObjectPool(std::string(T::kTypeName), count);
  }
  platform::Task<platform::Unit> CreateViewObjectPool(const std::string& key, int count);
  // The pool manager, made again when the last one was destroyed; null once the app is quitting.
  ZRPool::ObjectPoolMgr* ObjectPool();

  // IWorldFunction
  void RequestWorldJoin(int worldKey, bool isOriginalWorld, const std::string& worldTitle,
                        std::function<void()> onCompleted, std::function<void()> onRequested,
                        std::function<void(int err, int allow_yn)> onResultJoinState) override;
  void ExcuteHomeModuleAction(eHomeModuleActionType actionType, const std::string& link, int path_key, int world_key,
                              const std::string& strParam0) override;
  int GetMainTabCurrentIndex() override;
  void MovePushNotificationState() override;
  void MoveState(EGameState state, const std::vector<int32_t>& content) override;
  void GoToWorldCategoryDetail(const HomeModuleWorldDetailStructure* homeModule_data) override;
  void GoToAIimage() override;
  void GoToWriterRegister() override;
  void WatchRewardAds(int itemKey, int world_key, std::function<void()> onComplete) override;
  void GotoMakeWorld();
  void GotoMakeNovel();
  // How many times views asked for a reserved screen move; a test reads it.
  int MovePushNotificationRequests() const { return movePushNotificationRequests_; }
  // The join-application popup while it is shown, else null.
  UI::Base* popupApplyWorld() const;

  // IWorldRouting
  IGame& RoutingGame() override { return game_; }
  platform::OwnerRef RoutingOwner() override { return Ref(); }
  const ScreenRoutes& Routes() const override { return routes_; }
  // True while the world-page opener waits for its answers.
  bool isRecevingWorldCategoryData = false;

 private:
  void PopAllToMain(platform::Routine (World::*onFinish)());
  platform::Routine JobOnFinishmyinfo();
  platform::Routine JobOnFinishWorld();
  platform::Routine JobOnFinishdetail();
  void OpenExternalLink(const std::string& link);
  platform::Routine JobGoToWorldCategoryDetail(HomeModuleWorldDetailStructure data);
  void JoinAtOnce(int worldKey, const std::string& worldTitle, std::function<void()> onCompleted,
                  UI::TapLatch::Hold hold);
  void ShowApplyWorldPopup(int worldKey, const std::string& worldTitle, std::function<void()> onRequested);
  platform::Routine JobCloseApplyWorldPopup();
  void LogJoinWorld(int worldKey, const std::string& worldTitle);

  UI::Base* popupApplyWorld_ = nullptr;
  platform::ObjectRef popupApplyWorldObject_;
  // One join out at a time, whichever screen's button asked: a second tap would ask again or file twice.
  UI::TapLatch joinLatch_;
  platform::RoutineHandle crtWorldCategoryData_;
  // Made on first use; shared so that this header needs no complete type.
  std::shared_ptr<RewardAdWatcher> rewardAdWatcher_;

 public:
  // IWorldArdeoAI
  void RequestDrawing(const ArdeoAI::Drawing_Req& reqData, Handler<ArdeoAI::Drawing_Ack> onResult) override;
  void RequestDrawing(const ArdeoAI::DrawingFeeePrompt_Req& reqData, Handler<ArdeoAI::Drawing_Ack> onResult) override;
  void RequestDrawingResult(int id, Handler<ArdeoAI::DrawingResult_Ack> onResult) override;
  void RequestUpscaling(const ArdeoAI::Upscaling_Req& reqData, Handler<ArdeoAI::Upscaling_Ack> onResult) override;
  void RequestUpscalingResult(int id, Handler<ArdeoAI::UpscalingResult_Ack> onResult) override;
  void InitArdeoAI() override;
  // The service's base address and the key sent bare in "Authorization"; the settings' values until InitArdeoAI.
  std::string ardeoAIUrl;
  std::string ardeoAIKey;
  // Text entries that name the service's address and key for a server target.
  struct ArdeoAIKeys {
    const char* url;
    const char* key;
  };
  static ArdeoAIKeys ArdeoAIKeysFor(eServerTarget target, bool useDevServer);

 private:
  template <class Ack>
  void GetArdeoAPIImpl(const std::string& api, Handler<Ack> onResult);
  template <class Req, class Ack>
  void PostArdeoAPIImpl(const std::string& api, Req reqData, Handler<Ack> onResult);
  // One exchange: deliver reads a body that arrived whole below 400 and hands it on, false when it does not read;
  // fail tells the caller of any failure.
  platform::Routine JobArdeoExchange(std::string api, std::optional<std::string> jsonBody,
                                     std::function<bool(const std::string& body)> deliver,
                                     std::function<void(eResultCode)> fail);
  void ShowArdeoNetworkError(std::string_view kind);

 private:
  // Fills the session from a successful sign-in reply.
  void FillSession(const Login_Ack& ack, const std::string& nickName, int32_t snsType);
  void RegisterPushToken(const std::string& reportSummary);
  void TrackLogin();
  // After a sign-out or an account deletion: every preference goes, a fresh record is stored and
  // the shown balances return to zero. A sign-out keeps the signed-out nickname's local chapter copies, which may
  // hold the only copy of words the backend never took; an account deletion takes them too.
  enum class ChapterCopies { Keep, Remove };
  void ClearSession(ChapterCopies copies);
  void Report(const std::string& summaryFormat, int code, const std::string& description);
  platform::Routine JobLogout(std::function<void(int err, const std::string& msg)> onResult);
  platform::Routine JobSignout(std::function<void(int err, const std::string& msg)> onResult);
  platform::Routine RemoveDeviceToken(std::string reportSummary);
  void OnWebSocialLoginResult(const std::string& result, SignInResultGate& gate, const SocialLoginResult& onResult);
  platform::KeyStore& Keys();

  IGame& game_;
  const ScreenRoutes& routes_;
  std::function<void()> onSignedIn_;
  IGameState* iGameState_ = nullptr;
  IGameUI* iGameUI_ = nullptr;
  IGameApplication* iGameApplication_ = nullptr;
  IGameUGS* iGameUGS_ = nullptr;
  std::shared_ptr<UserPrefs> user_ = std::make_shared<UserPrefs>();
  platform::ReactiveProperty<int> coin_{0};
  platform::ReactiveProperty<int> energy_{0};
  platform::ReactiveProperty<int> exp_{0};
  std::string userDescription_;
  std::unique_ptr<WriterInfoStructure> writerUserInfo_;
  // Start-up writes the app configuration's PayPal switch here; nothing reads it yet.
  bool usePayPal_ = false;
  std::shared_ptr<::BookInsert> bookInsert_;
  std::unique_ptr<platform::KeyStore> keyStore_;

  // The state that was current when the AI image maker was opened (its entry sets it).
  EGameState enterStateAiImage_ = EGameState::None;
  bool isChangingWorldHomePage_ = false;
  std::optional<std::string> itemTypes_;
  std::shared_ptr<const std::vector<GenreInfo>> storyGenre_;

  int webViewId_ = 0;
  std::vector<std::shared_ptr<WebViewController>> webViewControllers_;
  std::shared_ptr<platform::WebViewFactory> webViewFactory_;

  std::optional<PelkoLink> link_;
  int webviewUid_ = 0;
  int movePushNotificationRequests_ = 0;
};
