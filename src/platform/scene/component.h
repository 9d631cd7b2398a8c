#pragma once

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
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool) {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  Runner runner_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  int updateSlot_ = -1;
};

}  // namespace platform
