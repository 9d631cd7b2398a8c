/*
 * Looks up, creates and disposes the app's pools, and carries rentals from a pool to the renter. A
 * rental wraps the caller's callback first, then finds the pool or has it made, then asks it for a
 * unit. Waiting on a pool or a template runs without an owner, while the callback runs under the
 * renter's owner. Work that finishes late checks that the manager still lives and is not disposed
 * before it touches the pool maps.
 */
#include "app/pools/object_pool_mgr.h"

#include "content/assets/asset_manager.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace ZRPool {

using platform::GameObject;

namespace {

// Pool work goes on whoever started it: its continuations must not lapse with a renter.
template <class T, class F>
void WhenDone(const platform::Task<T>& task, F fn) {
  // The empty owner replaces the ambient one while fn is attached, so a renter that dies during a
  // load does not take the pool's creation with it.
  platform::AmbientOwner::Scope unowned{platform::OwnerRef{}};
  task.Then(std::move(fn));
}

// Hands a unit to the renter that asked, with it ambient, while it lives; a unit that nobody can
// take any more goes back at once.
template <class U>
std::function<void(std::shared_ptr<U>)> ForRenter(std::function<void(std::shared_ptr<U>)> onResult) {
  // The owner is captured when the callback is wrapped, because by the time a unit arrives the
  // ambient owner is no longer the renter's.
  return [renter = platform::AmbientOwner::Current(), onResult = std::move(onResult)](std::shared_ptr<U> unit) {
    if (!renter.Alive()) {
      // Existing() and not Instance(), which would make a new manager just to take back a unit.
      if (ObjectPoolMgr* live = ObjectPoolMgr::Existing(); live && unit) live->Return(unit);
      return;
    }
    // Puts the renter's owner back for the callback, so that work started in onResult ends with
    // the renter.
    platform::AmbientOwner::Scope scope(renter);
    if (onResult) onResult(std::move(unit));
  };
}

void RentFrom(ViewObjectPool& pool, std::function<void(std::shared_ptr<PoolViewObjectUnit>)> deliver) {
  WhenDone(pool.RentAsync(),
           [deliver = std::move(deliver)](const PoolResult<PoolViewObjectUnit>& rented) { deliver(rented.unit); });
}

}  // namespace

ObjectPoolMgr* ObjectPoolMgr::Existing() {
  // HasInstance() is asked first because Instance() makes a manager when there is none.
  ObjectPoolMgr* live = HasInstance() ? Instance() : nullptr;
  return live && !live->disposedValue ? live : nullptr;
}

ObjectPoolMgr::~ObjectPoolMgr() { Dispose(); }

void ObjectPoolMgr::OnDestroy() { Dispose(); }

void ObjectPoolMgr::Dispose() {
  if (disposedValue) return;
  // Set before the pools go: Existing() then answers null during the teardown, and the second
  // call, from the destructor after OnDestroy, returns at once.
  disposedValue = true;
  DestroyAll();
}

void ObjectPoolMgr::DestroyAll() {
  DestroyViewPools();
  DestroySpritePools();
}

void ObjectPoolMgr::DestroyViewPools() {
  // Both members are emptied before a pool is disposed, since disposing answers waiting rentals: a
  // callback that reaches back here finds no pool and cannot change the list being walked. The
  // local map owns the pools until the function ends, which keeps the raw pointers in ordered
  // valid.
  auto pools = std::move(viewObjectPools_);
  auto ordered = std::move(listViewObjectPool_);
  viewObjectPools_.clear();
  listViewObjectPool_.clear();
  for (ViewObjectPool* pool : ordered) pool->Dispose();
}

void ObjectPoolMgr::DestroySpritePools() {
  auto pools = std::move(spritePools_);
  auto ordered = std::move(listSpritePool_);
  spritePools_.clear();
  listSpritePool_.clear();
  for (SpritePool* pool : ordered) pool->Dispose();
}

ViewObjectPool* ObjectPoolMgr::FindViewPool(const std::string& key) const {
  auto it = viewObjectPools_.find(key);
  return it == viewObjectPools_.end() ? nullptr : it->second.get();
}

SpritePool* ObjectPoolMgr::FindSpritePool() const {
  auto it = spritePools_.find(kSpritePoolName);
  return it == spritePools_.end() ? nullptr : it->second.get();
}

platform::Task<platform::Unit> ObjectPoolMgr::CreateViewPool(const std::string& path, int count, bool skipSetScale) {
  if (path.empty() || disposedValue) return platform::Task<platform::Unit>::FromResult({});
  platform::TaskSource<platform::Unit> created;
  // The load may outlast the manager, so the continuation holds a reference that yields null once
  // it is gone, and not this.
  WhenDone(
      AssetManager::Instance().LoadAssetAsync(path),
      [self = Ref(), path, count, skipSetScale, created](const std::shared_ptr<const platform::ViewTemplate>& tmpl) {
        // A later arrival also loses its count and skipSetScale: after creations with 3 and then 5
        // units, the pool preloads 3.
        auto* mgr = self.As<ObjectPoolMgr>();
        // Two creations of one key may overlap: the first template to arrive makes the pool.
        if (mgr && !mgr->disposedValue && tmpl && !mgr->FindViewPool(path))
          mgr->RegisterViewPool(path, tmpl, count, skipSetScale);
        // Completes whether or not a pool was registered, so a caller has to look the pool up
        // again.
        created.SetResult({});
      });
  return created.GetTask();
}

void ObjectPoolMgr::RegisterViewPool(const std::string& path, std::shared_ptr<const platform::ViewTemplate> tmpl,
                                     int count, bool skipSetScale) {
  auto pool = std::make_unique<ViewObjectPool>(CachedTransform(), std::move(tmpl), path, skipSetScale);
  // The preload is started but not awaited; with a count of zero or less, units are made on demand
  // alone.
  if (count > 0) pool->PreloadAsync(count, 2);
  // The raw pointer has to be taken before the next line moves the pool into the map; afterwards
  // get() would give null.
  listViewObjectPool_.push_back(pool.get());
  viewObjectPools_[path] = std::move(pool);
}

platform::Task<platform::Unit> ObjectPoolMgr::CreateSpritePool(const std::string& path) {
  // The path is tested for being empty and otherwise unused: the pool is stored under
  // kSpritePoolName. The memory flag is read here once, so changing it later leaves an existing
  // pool as it is.
  if (!path.empty() && !disposedValue && !FindSpritePool()) {
    auto pool = std::make_unique<SpritePool>(isLowRAM_);
    listSpritePool_.push_back(pool.get());
    spritePools_[kSpritePoolName] = std::move(pool);
  }
  return platform::Task<platform::Unit>::FromResult({});
}

void ObjectPoolMgr::RentAsync(const std::string& path,
                              std::function<void(std::shared_ptr<PoolViewObjectUnit>)> onResult, int /*maxSize*/) {
  // Must come before any waiting starts, while the caller's owner is still ambient.
  auto deliver = ForRenter(std::move(onResult));
  if (ViewObjectPool* pool = FindViewPool(path)) {
    RentFrom(*pool, std::move(deliver));
    return;
  }
  // The new pool preloads 1 unit, which is the one this first rental then takes.
  WhenDone(CreateViewPool(path, 1, false), [self = Ref(), path, deliver](const platform::Unit&) {
    auto* mgr = self.As<ObjectPoolMgr>();
    ViewObjectPool* pool = mgr && !mgr->disposedValue ? mgr->FindViewPool(path) : nullptr;
    // No template, no pool: the renter hears so instead of waiting for ever.
    if (!pool) {
      deliver(nullptr);
      return;
    }
    RentFrom(*pool, deliver);
  });
}

void ObjectPoolMgr::RentAsync(const std::string& path, std::function<void(std::shared_ptr<PoolSpriteUnit>)> onResult,
                              int maxSize) {
  auto deliver = ForRenter(std::move(onResult));
  // The image pool is made within this call, so the lookup below finds none only when the manager
  // is disposed.
  if (!FindSpritePool()) CreateSpritePool(kSpritePoolName);
  SpritePool* pool = FindSpritePool();
  if (!pool) {
    deliver(nullptr);
    return;
  }
  WhenDone(pool->RentAsync(path, maxSize),
           [deliver](const PoolResult<PoolSpriteUnit>& rented) { deliver(rented.unit); });
}

void ObjectPoolMgr::Return(const std::shared_ptr<PoolViewObjectUnit>& unit) {
  if (!unit) return;
  // The unit carries the key of its pool. After that pool was destroyed the view stays where its
  // renter put it.
  ViewObjectPool* pool = FindViewPool(unit->key);
  if (!pool) return;
  // A view destroyed while it was out (its renter's node went) cannot be handed out again.
  GameObject* go = unit->viewObject.get();
  if (!go || go->destroyPending()) return;
  if (PoolError error = pool->Return(unit)) Debug::LogError(*error);
}

void ObjectPoolMgr::Return(const std::shared_ptr<PoolSpriteUnit>& unit) {
  if (!unit) return;
  if (SpritePool* pool = FindSpritePool())
    if (PoolError error = pool->Return(unit)) Debug::LogError(*error);
}

}  // namespace ZRPool
