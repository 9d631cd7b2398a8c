#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "platform/runtime/disposable.h"

namespace platform {

class Runtime;

// Where work of another thread goes: the runtime the link was made on, until that runtime is
// destroyed. Thread-safe; once severed, Post drops the work.
class RuntimeLink {
 public:
  // A link to runtime, made on its main thread. It lives in a frame hook of the runtime, which a
  // runtime destroys before its queue of posted work, so the link is severed while posting is still
  // safe. Disposing hook severs it too.
  static std::shared_ptr<RuntimeLink> Attach(Runtime& runtime, Disposable& hook);

  explicit RuntimeLink(Runtime* runtime) : runtime_(runtime) {}

  bool Is(const Runtime* runtime);
  bool Alive();
  // fn runs on the linked runtime's main thread at its next frame, unless the link is severed.
  void Post(std::function<void()> fn);
  void Sever();

 private:
  std::mutex mutex_;
  Runtime* runtime_;
};

}  // namespace platform
