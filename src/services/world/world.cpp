#include "services/world/world.h"

#include "app/host/i_game.h"
#include "app/pools/object_pool_mgr.h"
#include "content/assets/asset_manager.h"
#include "content/config/client_settings.h"
#include "net/http_connector.h"
#include "net/messages/service_messages.h"
#include "platform/device/key_store.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/webview/web_view.h"
#include "services/webview/web_view_controller.h"

// Nothing is loaded and nothing is sent here: start-up loads the stored record and signs in.
World::World(IGame& game, const ScreenRoutes& routes)
    : game_(game),
      routes_(routes),
      iGameState_(dynamic_cast<IGameState*>(&game)),
      iGameUI_(dynamic_cast<IGameUI*>(&game)),
      iGameApplication_(dynamic_cast<IGameApplication*>(&game)),
      iGameUGS_(dynamic_cast<IGameUGS*>(&game)) {
  if (iGameApplication_) {
    ardeoAIUrl = iGameApplication_->Settings().ardeoAIUrl;
    ardeoAIKey = iGameApplication_->Settings().ardeoAIKey;
  }
  // The session's experience follows every reply that carries it, for as long as this World lives.
  HttpConnector::Instance().OnExp().Subscribe(lifetime(), [this](const Default_With_EXP_Ack& ack) { HandleExp(ack); });
}

// The pools belong to the manager, which lives for the run: a World that goes leaves them alone.
// Its open web views close with it.
World::~World() = default;

ZRPool::ObjectPoolMgr* World::ObjectPool() {
  ZRPool::ObjectPoolMgr* manager = ZRPool::ObjectPoolMgr::Instance();
  if (manager) manager->SetLowRAM(game_.IsLowRAM());
  return manager;
}

platform::Task<platform::Unit> World::CreateViewObjectPool(const std::string& key, int count) {
  ZRPool::ObjectPoolMgr* manager = ObjectPool();
  if (!manager) return platform::Task<platform::Unit>::FromResult({});
  return manager->Create<ZRPool::PoolViewObjectUnit>(key, count, false);
}

platform::Routine World::CreatePoolAll(std::function<void(int total, int step)> onUpdate) {
  // Progress is reported out of seven although there are six steps; start-up shows it as given.
  constexpr int kReportedTotal = 7;
  struct ViewPool {
    const char* key;
    int count;
  };
  static constexpr ViewPool kViewPools[] = {{"UI_Contents_Upload_Cover_Unit", 4},
                                            {"UI_ContentsUnit_Book_Horizontal", 20},
                                            {"UI_Contents_Writing_New_Hashtag_Unit", 10},
                                            {"UI_Top_FadeInOut", 4},
                                            {"UI_Page_Webview", 2}};
  // Each step only starts its creation: the templates load while start-up goes on a frame later.
  if (onUpdate) onUpdate(kReportedTotal, 1);
  if (ZRPool::ObjectPoolMgr* manager = ObjectPool())
    manager->Create<ZRPool::PoolSpriteUnit>(ZRPool::ObjectPoolMgr::kSpritePoolName, 0);
  co_await platform::NextFrame();
  int step = 1;
  for (const ViewPool& pool : kViewPools) {
    if (onUpdate) onUpdate(kReportedTotal, ++step);
    CreateViewObjectPool(pool.key, pool.count);
    co_await platform::NextFrame();
  }
}

void World::DestroyAll() {
  if (ZRPool::ObjectPoolMgr* manager = ZRPool::ObjectPoolMgr::Existing()) manager->DestroyAll();
}

namespace {

// Wraps onLoaded for a renter with a target: a unit that arrives when the target is absent or gone
// goes straight back.
template <class U>
std::function<void(std::shared_ptr<U>)> ForTarget(platform::OwnerRef target,
                                                  std::function<void(std::shared_ptr<U>)> onLoaded) {
  return [target = std::move(target), onLoaded = std::move(onLoaded)](std::shared_ptr<U> unit) {
    if (target.IsNone() || !target.Alive()) {
      if (ZRPool::ObjectPoolMgr* manager = ZRPool::ObjectPoolMgr::Existing()) manager->Return(unit);
      return;
    }
    if (onLoaded) onLoaded(std::move(unit));
  };
}

template <class U>
void Rent(ZRPool::ObjectPoolMgr* manager, const std::string& path, std::function<void(std::shared_ptr<U>)> onLoaded,
          int maxSize) {
  // Once the app is quitting there are no pools: the renter hears so at once.
  if (!manager) {
    if (onLoaded) onLoaded(nullptr);
    return;
  }
  manager->RentAsync(path, std::move(onLoaded), maxSize);
}

}  // namespace

void World::RentAsync(const std::string& path, std::function<void(ViewUnit)> onLoaded, int maxSize) {
  if (!path.empty()) Rent(ObjectPool(), path, std::move(onLoaded), maxSize);
}

void World::RentAsync(const std::string& path, std::function<void(SpriteUnit)> onLoaded, int maxSize) {
  if (!path.empty()) Rent(ObjectPool(), path, std::move(onLoaded), maxSize);
}

void World::RentAsync(const std::string& path, platform::OwnerRef target, std::function<void(ViewUnit)> onLoaded,
                      int maxSize) {
  if (!path.empty()) Rent(ObjectPool(), path, ForTarget(std::move(target), std::move(onLoaded)), maxSize);
}

void World::RentAsync(const std::string& path, platform::OwnerRef target, std::function<void(SpriteUnit)> onLoaded,
                      int maxSize) {
  if (!path.empty()) Rent(ObjectPool(), path, ForTarget(std::move(target), std::move(onLoaded)), maxSize);
}

void World::Return(const ViewUnit& unit) {
  if (ZRPool::ObjectPoolMgr* manager = ZRPool::ObjectPoolMgr::Existing()) manager->Return(unit);
}

void World::Return(const SpriteUnit& unit) {
  if (ZRPool::ObjectPoolMgr* manager = ZRPool::ObjectPoolMgr::Existing()) manager->Return(unit);
}
