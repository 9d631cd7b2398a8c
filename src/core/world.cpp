/*
 * Answers questions about the signed-in user and builds pooled units under a hidden root object.
 * The user may be null, so each accessor here has a fallback for that case. Units are rented from
 * asset templates, and returning one destroys it.
 */
#include "core/world.h"

#include "core/asset_manager.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

World::World(IGame& game) : game_(game) {}

World::~World() {
  if (platform::GameObject* root = poolRoot_.get()) platform::GameObject::Destroy(root);
}

const std::string& World::Token() const {
  // Returned by reference, so the fallback has to outlive the call.
  static const std::string empty;
  return user_ ? user_->token : empty;
}

bool World::HasToken() const { return user_ && !user_->token.empty(); }

std::string World::NickNameForTracking() const {
  return user_ && !user_->nickName.empty() ? user_->nickName : "guest";
}

bool World::IsMyNickName(const std::string& nickName) const {
  // An empty name never matches; otherwise a nameless user would own every nameless entry.
  if (!user_ || user_->nickName.empty()) return false;
  return user_->nickName == nickName;
}

platform::GameObject& World::PoolRoot() {
  if (!poolRoot_) {
    poolRoot_ = platform::GameObject::Create("PoolRoot", &platform::Runtime::Instance().scene().root());
    // An inactive root keeps the units below it inactive in the scene.
    poolRoot_->SetActive(false);
  }
  return *poolRoot_.get();
}

// Until the pool service keeps units for reuse, every rent builds a fresh unit from its template.
platform::Task<std::shared_ptr<PoolUnit>> World::RentAsync(const std::string& key, int /*maxSize*/) {
  auto unit = std::make_shared<PoolUnit>();
  unit->key = key;
  if (auto tmpl = AssetManager::Instance().LoadAsset(key)) unit->obj = tmpl->Instantiate(PoolRoot());
  else Debug::LogError("RentAsync: no template " + key);
  // The task is already complete, and it carries null when no object was built.
  return platform::Task<std::shared_ptr<PoolUnit>>::FromResult(unit->obj ? unit : nullptr);
}

void World::Return(const std::shared_ptr<PoolUnit>& unit) {
  if (unit && unit->obj) platform::GameObject::Destroy(unit->obj);
}
