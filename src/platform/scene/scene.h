#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/subject.h"
#include "platform/scene/event_system.h"
#include "platform/scene/game_object.h"

namespace platform {

class PointerInput;

// What a tap on a node came to.
enum class TapResult { Clicked, Inactive, Blocked, NoHandler };

// Implemented by components that take taps (buttons, toggles).
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual bool Interactable() const = 0;
  virtual void OnPointerClick() = 0;
};

// Implemented by components that catch touches at their rectangle (images, buttons).
class RaycastTarget {
 public:
  virtual ~RaycastTarget() = default;
  virtual bool CatchesRaycast() const = 0;
};

// The retained tree: one root that is always active, the per-frame update of components, deferred
// destruction, focus broadcasts and hit-testing of injected taps.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject& root() { return *root_; }

  void Update();
  // After the frame's updates and routines: the late step of every started live component.
  void LateUpdate();
  void EndOfFrame();
  void BroadcastFocus(bool focus);

  // Taps the centre of target's rectangle: the topmost raycast target there gets the touch, and
  // the nearest click handler above it reacts. Only a handler on target itself counts as a click.
  TapResult Tap(GameObject* target);
  // Injected taps are recorded here as touches.
  EventSystem& eventSystem() { return eventSystem_; }
  // The same for a touch at point: target is clicked only when the touch there reaches it.
  TapResult ClickAt(GameObject* target, Vector2 point);
  // The topmost object whose raycast target catches a touch at point, if any.
  GameObject* Raycast(Vector2 point) { return HitTest(point); }
  // Fingers pressed, moved and lifted over the tree.
  PointerInput& pointers() { return *pointers_; }
  // Raised once a frame after the updates, when the enabled cameras draw.
  Subject<>& onDrawCameras() { return onDrawCameras_; }

  // Destroys everything now (the end of a test or of the program).
  void Clear();

  // Hooks for the activation rules; GameObject calls these.
  void RefreshSubtree(GameObject& go);
  void QueueDestroy(GameObject& go);
  void ComponentAttached(Component& c);
  void ComponentEnabledChanged(Component& c);

  size_t updateCount() const { return updatables_.size(); }
  // The live components the per-frame walks visit: those that step something each frame, and new ones until
  // their first frame is over.
  size_t steppingCount() const { return steppers_.size(); }

 private:
  void Register(Component& c);
  void Unregister(Component& c);
  void StopStepping(Component& c);
  void RefreshComponent(Component& c, bool objectActive);
  void AwakenSubtree(GameObject& go);
  void EnableSubtree(GameObject& go);
  void CompactUpdatables();
  void DestroyNow(GameObject& go);
  void CallDestroyHooks(GameObject& go);
  GameObject* HitTest(Vector2 point);

  std::unique_ptr<GameObject> root_;
  // Every live component, in the order it came into play (focus broadcasts go to all of them).
  std::vector<Component*> updatables_;
  // The live components the per-frame walks visit, in the same order.
  std::vector<Component*> steppers_;
  bool updatablesDirty_ = false;
  std::vector<ObjectRef> pendingDestroy_;
  EventSystem eventSystem_;
  std::unique_ptr<PointerInput> pointers_;
  Subject<> onDrawCameras_;
};

}  // namespace platform
