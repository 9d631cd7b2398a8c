#pragma once

#include <memory>
#include <string>

#include "core/i_world.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"

class IGame;
namespace platform {
class GameObject;
}
namespace ZRPool {
class ObjectPoolMgr;
}

// The app-wide service object: the session, navigation, storage, web views and the AI service
// client, handed out per facet.
class World : public platform::Owner,
              public IWorld,
              public IWorldUser,
              public IWorldStorage,
              public IWorldFunction,
              public IWorldData,
              public IWorldWebView,
              public IWorldArdeoAI {
 public:
  explicit World(IGame& game);
  ~World() override;

  // IWorldUser
  UserPrefs* User() override { return user_.get(); }
  void SetUser(std::shared_ptr<UserPrefs> user) override { user_ = std::move(user); }
  int Coin() const override { return coin_.Value(); }
  void SetCoin(int coin) override { coin_.SetValue(coin); }
  platform::ReactiveProperty<int>& ObservableCoin() override { return coin_; }
  const std::string& Token() const override;
  bool HasToken() const override;
  std::string NickNameForTracking() const override;
  bool IsMyNickName(const std::string& nickName) const override;
  std::shared_ptr<UserPrefs> GetUserInfoPrefs() override;
  void SaveUserInfoPrefs() override;
  static constexpr const char* kUserPrefsKey = "PelkoAuthorization";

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
  void MovePushNotificationState() override { ++movePushNotificationRequests_; }
  // How many times views asked for a reserved screen move; a test reads it.
  int MovePushNotificationRequests() const { return movePushNotificationRequests_; }

  void InitArdeoAI() {}

 private:
  IGame& game_;
  std::shared_ptr<UserPrefs> user_ = std::make_shared<UserPrefs>();
  platform::ReactiveProperty<int> coin_{0};
  std::optional<PelkoLink> link_;
  int webviewUid_ = 0;
  int movePushNotificationRequests_ = 0;
};
