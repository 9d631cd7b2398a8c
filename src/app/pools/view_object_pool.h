#pragma once

#include <memory>
#include <string>

#include "app/pools/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/view_template.h"

namespace ZRPool {

// The instances of one view template. Idle instances sit inactive under the pool's holder node (a
// child of the manager's node); a rented one goes wherever its renter puts it.
class ViewObjectPool : public ObjectPool<PoolViewObjectUnit> {
 public:
  // skipSetScale keeps the template's own scale on every instance; otherwise instances start at
  // scale 1. Every instance starts at the origin without rotation.
  ViewObjectPool(platform::GameObject& managerNode, std::shared_ptr<const platform::ViewTemplate> resourceObject,
                 std::string key, bool skipSetScale);
  ~ViewObjectPool() override;

  using ObjectPool::Dispose;
  const std::string& Key() const { return key_; }
  // Instances made so far.
  int count() const { return count_; }
  platform::GameObject* parent() const { return parent_.get(); }

 protected:
  platform::Task<PoolResult<PoolViewObjectUnit>> CreateInstanceAsync() override;
  void OnBeforeRent(PoolViewObjectUnit& unit) override;
  void OnBeforeReturn(PoolViewObjectUnit& unit) override;
  void OnClear(PoolViewObjectUnit& unit) override;
  void Dispose(bool disposing) override;

 private:
  platform::ObjectRef parent_;
  std::shared_ptr<const platform::ViewTemplate> resourceObject_;
  std::string key_;
  bool skipSetScale_;
  int count_ = 0;
};

}  // namespace ZRPool
