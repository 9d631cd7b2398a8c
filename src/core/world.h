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

  // IWorldStorage
  platform::Task<std::shared_ptr<PoolUnit>> RentAsync(const std::string& key, int maxSize) override;
  void Return(const std::shared_ptr<PoolUnit>& unit) override;

  // IWorldFunction
  void MovePushNotificationState() override { ++movePushNotificationRequests_; }
  // How many times views asked for a reserved screen move; a test reads it.
  int MovePushNotificationRequests() const { return movePushNotificationRequests_; }

  void InitArdeoAI() {}

 private:
  platform::GameObject& PoolRoot();

  IGame& game_;
  std::shared_ptr<UserPrefs> user_ = std::make_shared<UserPrefs>();
  platform::ReactiveProperty<int> coin_{0};
  platform::ObjectRef poolRoot_;
  int movePushNotificationRequests_ = 0;
};
