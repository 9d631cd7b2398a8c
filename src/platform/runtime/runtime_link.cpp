#include "platform/runtime/runtime_link.h"

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

// Severs its link when the frame hook that holds it is destroyed.
struct LinkGuard {
  explicit LinkGuard(std::shared_ptr<RuntimeLink> l) : link(std::move(l)) {}
  ~LinkGuard() { link->Sever(); }
  LinkGuard(const LinkGuard&) = delete;
  LinkGuard& operator=(const LinkGuard&) = delete;
  std::shared_ptr<RuntimeLink> link;
};

}  // namespace

std::shared_ptr<RuntimeLink> RuntimeLink::Attach(Runtime& runtime, Disposable& hook) {
  auto link = std::make_shared<RuntimeLink>(&runtime);
  // The hook does nothing each frame; it is there to be destroyed with the runtime.
  hook = runtime.AddFrameHook([guard = std::make_shared<LinkGuard>(link)] { (void)guard; });
  return link;
}

bool RuntimeLink::Is(const Runtime* runtime) {
  std::lock_guard lock(mutex_);
  return runtime_ != nullptr && runtime_ == runtime;
}

bool RuntimeLink::Alive() {
  std::lock_guard lock(mutex_);
  return runtime_ != nullptr;
}

void RuntimeLink::Post(std::function<void()> fn) {
  // Holding the lock while posting keeps the runtime from going away in between.
  std::lock_guard lock(mutex_);
  if (runtime_) runtime_->Post(std::move(fn));
}

void RuntimeLink::Sever() {
  std::lock_guard lock(mutex_);
  runtime_ = nullptr;
}

}  // namespace platform
