#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/e_web_command.h"
#include "core/user_prefs.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"
#include "platform/rx/subject.h"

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
  // The stored user record "PelkoAuthorization"; null when none is stored or it cannot be read.
  virtual std::shared_ptr<UserPrefs> GetUserInfoPrefs() = 0;
  // Stores the current user record.
  virtual void SaveUserInfoPrefs() = 0;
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
