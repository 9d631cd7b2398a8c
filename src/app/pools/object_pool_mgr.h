#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/host/singleton_base.h"
#include "app/pools/pool_units.h"
#include "app/pools/sprite_pool.h"
#include "app/pools/view_object_pool.h"
#include "platform/runtime/task.h"

namespace ZRPool {

// The pools of the app: one view pool per pool key and the one image pool "SpriteFromWeb". The one
// manager (made on first use, see SingletonBase) lives on its own scene node for the run; every pool
// holder is a child of that node. Features reach it through IWorldStorage.
class ObjectPoolMgr : public SingletonBase<ObjectPoolMgr> {
 public:
  static constexpr const char* kSpritePoolName = "SpriteFromWeb";

  // The manager when one is live and not disposed, without making one.
  static ObjectPoolMgr* Existing();

  ~ObjectPoolMgr() override;

  // Device memory low: the image pool made after this shrinks on the short period.
  void SetLowRAM(bool isLowRAM) { isLowRAM_ = isLowRAM; }

  // Makes the pool of T for path. A view pool loads the template named path and preloads count
  // instances; the task completes once the pool is registered (or the template was not found), and
  // the preload goes on after it. The image pool is made at once.
  template <class T>
  platform::Task<platform::Unit> Create(const std::string& path, int count, bool skipSetScale = false) {
    if constexpr (std::is_same_v<T, PoolViewObjectUnit>) {
      return CreateViewPool(path, count, skipSetScale);
    } else {
      static_assert(std::is_same_v<T, PoolSpriteUnit>, "pools hold view units and picture units");
      return CreateSpritePool(path);
    }
  }

  // Rents a view unit of the pool key path (made on demand), or the picture at address path reduced
  // to maxSize. onResult gets the unit, or none when the rental failed, with the caller's owner
  // ambient and only while that owner lives; a unit that arrives after its renter has gone goes back
  // at once. A unit at hand arrives before the call returns.
  void RentAsync(const std::string& path, std::function<void(std::shared_ptr<PoolViewObjectUnit>)> onResult,
                 int maxSize);
  void RentAsync(const std::string& path, std::function<void(std::shared_ptr<PoolSpriteUnit>)> onResult, int maxSize);
  // Gives a unit back to the pool it came from; nothing when that pool is gone.
  void Return(const std::shared_ptr<PoolViewObjectUnit>& unit);
  void Return(const std::shared_ptr<PoolSpriteUnit>& unit);

  template <class T>
  void Destroy() {
    if constexpr (std::is_same_v<T, PoolViewObjectUnit>) {
      DestroyViewPools();
    } else {
      static_assert(std::is_same_v<T, PoolSpriteUnit>, "pools hold view units and picture units");
      DestroySpritePools();
    }
  }
  void DestroyAll();
  void Dispose();
  bool disposed() const { return disposedValue; }

  ViewObjectPool* FindViewPool(const std::string& key) const;
  SpritePool* FindSpritePool() const;
  // The pools in creation order.
  const std::vector<ViewObjectPool*>& listViewObjectPool() const { return listViewObjectPool_; }
  const std::vector<SpritePool*>& listSpritePool() const { return listSpritePool_; }
  platform::GameObject& CachedTransform() const { return gameObject(); }

 protected:
  void OnDestroy() override;

 private:
  platform::Task<platform::Unit> CreateViewPool(const std::string& path, int count, bool skipSetScale);
  platform::Task<platform::Unit> CreateSpritePool(const std::string& path);
  void RegisterViewPool(const std::string& path, std::shared_ptr<const platform::ViewTemplate> tmpl, int count,
                        bool skipSetScale);
  void DestroyViewPools();
  void DestroySpritePools();

  std::map<std::string, std::unique_ptr<ViewObjectPool>> viewObjectPools_;
  std::map<std::string, std::unique_ptr<SpritePool>> spritePools_;
  std::vector<ViewObjectPool*> listViewObjectPool_;
  std::vector<SpritePool*> listSpritePool_;
  bool disposedValue = false;
  bool isLowRAM_ = false;
};

}  // namespace ZRPool
