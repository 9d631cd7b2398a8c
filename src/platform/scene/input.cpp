/*
 * Turns keys injected between frames into the down and up sets of one frame, tells subscribers as
 * it begins, and lets a routine sleep until a chosen key comes.
 */
#include "platform/scene/input.h"

#include "platform/runtime/task.h"

namespace platform {

void Input::BeginFrame() {
  down_ = std::move(pending_);
  // A moved-from set has no guaranteed content, so it is emptied explicitly.
  pending_.clear();
  up_ = std::move(pendingUp_);
  pendingUp_.clear();
  // Both sets are complete before the first subscriber runs, so a handler can query either one.
  for (KeyCode key : down_) keyDown_.OnNext(key);
  for (KeyCode key : up_) keyUp_.OnNext(key);
}

Routine Input::NextKeyDown(KeyCode key) { return NextKey(keyDown_, key); }

Routine Input::NextKeyUp(KeyCode key) { return NextKey(keyUp_, key); }

Routine Input::NextKey(Subject<KeyCode>& keys, KeyCode key) {
  TaskSource<> seen;
  // Tied to this routine, which may be stopped before the key comes.
  ScopedDisposable watch(keys.SubscribeUntil(OwnerRef{}, [key, seen](KeyCode k) {
    if (k == key) seen.SetResult({});
  }));
  co_await seen.GetTask();
}

}  // namespace platform
