#pragma once

#include <cstdint>

#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"

namespace platform {

class GameObject;
class RectTransform;

// A behaviour attached to a GameObject. Hooks run in this order: Awake once when the object is
// first active in the scene (after the whole tree it came with is built, and on every object of
// that tree before any OnEnable), OnEnable each time it becomes active and enabled, Start before
// its first Update, Update every frame while active, LateUpdate after every frame's updates and
// routines (for steps that must see where everything else moved), OnDisable when it stops being
// active or enabled, OnDestroy when its object is destroyed.
// Routines started on a component end when it is disabled or destroyed.
// A component whose class steps nothing per frame (neither Update nor LateUpdate overridden) leaves the scene's
// per-frame walks after its first frame; the two hooks are private here so that an override cannot call the
// empty ones and be taken for such a component.
class Component : public Owner {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  RectTransform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { runner_.StopAll(); }
  Runner& runner() { return runner_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool) {}

 private:
  friend class GameObject;
  friend class Scene;
  static constexpr uint8_t kStillUpdate = 1;
  static constexpr uint8_t kStillLateUpdate = 2;
  static constexpr uint8_t kStill = kStillUpdate | kStillLateUpdate;

  // Overridable, and only the scene calls them; the bodies here record that the class has no step of its own.
  virtual void Update() { still_ |= kStillUpdate; }
  virtual void LateUpdate() { still_ |= kStillLateUpdate; }

  GameObject* gameObject_ = nullptr;
  Runner runner_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  int updateSlot_ = -1;
  // In the per-frame walks; -1 once the component is out of play or has shown it steps nothing.
  int stepSlot_ = -1;
  uint8_t still_ = 0;
};

}  // namespace platform
