#pragma once

#include <memory>
#include <string>

#include "core/user_prefs.h"
#include "platform/runtime/task.h"
#include "platform/rx/subject.h"

namespace platform {
class GameObject;
}

// The facets of the app-wide service object. Each is an interface of the one World object; the
// host hands them out through IGame::GetWorld.

class IWorld {
 public:
  virtual ~IWorld() = default;
};

// The signed-in session.
class IWorldUser {
 public:
  virtual ~IWorldUser() = default;
  virtual UserPrefs* User() = 0;
  virtual void SetUser(std::shared_ptr<UserPrefs> user) = 0;
  virtual int Coin() const = 0;
  virtual void SetCoin(int coin) = 0;
  virtual platform::ReactiveProperty<int>& ObservableCoin() = 0;
  virtual const std::string& Token() const = 0;
  virtual bool HasToken() const = 0;
  virtual std::string NickNameForTracking() const = 0;
  virtual bool IsMyNickName(const std::string& nickName) const = 0;
};

// One rented object of the pool service: its pool key and the object, given back by its owner.
struct PoolUnit {
  std::string key;
  platform::GameObject* obj = nullptr;
};

class IWorldStorage {
 public:
  virtual ~IWorldStorage() = default;
  virtual platform::Task<std::shared_ptr<PoolUnit>> RentAsync(const std::string& key, int maxSize) = 0;
  virtual void Return(const std::shared_ptr<PoolUnit>& unit) = 0;
};

// Navigation between screens.
class IWorldFunction {
 public:
  virtual ~IWorldFunction() = default;
  virtual void MovePushNotificationState() = 0;
};

class IWorldData {
 public:
  virtual ~IWorldData() = default;
};

class IWorldWebView {
 public:
  virtual ~IWorldWebView() = default;
};

class IWorldArdeoAI {
 public:
  virtual ~IWorldArdeoAI() = default;
};
