#include "platform/scene/input.h"

#include "platform/runtime/task.h"

namespace platform {

void Input::BeginFrame() {
  down_ = std::move(pending_);
  pending_.clear();
  for (KeyCode key : down_) keyDown_.OnNext(key);
}

Routine Input::NextKeyDown(KeyCode key) {
  TaskSource<> pressed;
  // Tied to this routine, which may be stopped before the key comes.
  ScopedDisposable watch(keyDown_.SubscribeUntil(OwnerRef{}, [key, pressed](KeyCode down) {
    if (down == key) pressed.SetResult({});
  }));
  co_await pressed.GetTask();
}

}  // namespace platform
