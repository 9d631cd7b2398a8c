/*
 * Supplies the steps particular to pooled view objects: making an instance from the template,
 * showing it before rent, parking it on return and destroying it on clear. Each of these reaches
 * its nodes through Live, so a node that is gone or about to be destroyed is skipped. The holder
 * in parent_ is where new instances start and where returned ones go back.
 */
#include "app/pools/view_object_pool.h"

#include "platform/runtime/runtime.h"
#include "platform/text/format.h"

namespace ZRPool {

using platform::GameObject;

namespace {

// Alive and not about to vanish at the end of the frame.
GameObject* Live(const platform::ObjectRef& ref) {
  GameObject* go = ref.get();
  return go && !go->destroyPending() ? go : nullptr;
}

}  // namespace

// The holder is named after the template, or after the key if there is none. This reads both
// arguments before they are moved from, which relies on parent_ being declared ahead of
// resourceObject_ and key_.
ViewObjectPool::ViewObjectPool(GameObject& managerNode, std::shared_ptr<const platform::ViewTemplate> resourceObject,
                               std::string key, bool skipSetScale)
    : parent_(GameObject::Create(resourceObject ? resourceObject->name : key, &managerNode)),
      resourceObject_(std::move(resourceObject)),
      key_(std::move(key)),
      skipSetScale_(skipSetScale) {}

ViewObjectPool::~ViewObjectPool() { Dispose(); }

platform::Task<PoolResult<PoolViewObjectUnit>> ViewObjectPool::CreateInstanceAsync() {
  using Result = PoolResult<PoolViewObjectUnit>;
  GameObject* holder = Live(parent_);
  GameObject* instance = holder && resourceObject_ ? resourceObject_->Instantiate(*holder) : nullptr;
  // Failure returns before count_ is raised, so failed attempts leave no gap in the numbering.
  if (!instance) return platform::Task<Result>::FromResult({nullptr, "cannot instantiate " + key_});
  ++count_;
  // With a template named "Row", the first instance becomes "Row_1".
  instance->SetName(platform::text::Format("{0}_{1}", resourceObject_->name, count_));
  platform::RectTransform& rt = instance->transform();
  rt.SetLocalPosition({0, 0, 0});
  rt.localEulerAngles = {};
  if (!skipSetScale_) rt.localScale = {1, 1, 1};

  auto unit = std::make_shared<PoolViewObjectUnit>();
  unit->parent = holder;
  unit->key = key_;
  unit->name = resourceObject_->name;
  unit->viewObject = instance;
  unit->time = static_cast<float>(platform::Runtime::Instance().time().time);
  return platform::Task<Result>::FromResult({unit, {}});
}

void ViewObjectPool::OnBeforeRent(PoolViewObjectUnit& unit) {
  if (GameObject* go = Live(unit.viewObject)) go->SetActive(true);
}

void ViewObjectPool::OnBeforeReturn(PoolViewObjectUnit& unit) {
  GameObject* go = Live(unit.viewObject);
  if (!go) return;
  // Without a live holder the instance keeps its parent but is still deactivated.
  if (GameObject* holder = Live(parent_)) go->SetParent(holder);
  go->SetActive(false);
}

void ViewObjectPool::OnClear(PoolViewObjectUnit& unit) {
  if (GameObject* go = Live(unit.viewObject)) GameObject::Destroy(go);
}

void ViewObjectPool::Dispose(bool disposing) {
  // The destructor also calls Dispose, so a pool disposed earlier passes here twice.
  if (isDisposed()) return;
  ObjectPool::Dispose(disposing);
  // Rented instances sit under their renters' nodes and stay.
  if (GameObject* holder = Live(parent_)) GameObject::Destroy(holder);
}

}  // namespace ZRPool
