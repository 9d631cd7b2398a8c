#pragma once

#include <set>

#include "platform/runtime/routine.h"
#include "platform/rx/subject.h"
#include "platform/scene/math.h"

namespace platform {

class GameObject;

enum class KeyCode { Escape, Return, Backspace };

// Injected keys: a key pressed between frames is "down" during the next frame only, and told to onKeyDown
// as its frame begins. The phone's back button arrives as Escape.
class Input {
 public:
  bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }
  void PressKey(KeyCode key) { pending_.insert(key); }
  Subject<KeyCode>& onKeyDown() { return keyDown_; }
  // Awaited by a routine: goes on in the frame the key next goes down, where a routine testing GetKeyDown
  // every frame would have seen it, and costs nothing per frame until then.
  Routine NextKeyDown(KeyCode key);

  void BeginFrame();
  void EndFrame() { down_.clear(); }

 private:
  std::set<KeyCode> pending_;
  std::set<KeyCode> down_;
  Subject<KeyCode> keyDown_;
};

// One step of an injected drag or wheel turn: where the pointer is and how far it moved since the
// step before (canvas units, y up).
struct PointerEventData {
  Vector2 position;
  Vector2 delta;
  Vector2 scrollDelta;
  // Which finger (0 for the first, or the mouse).
  int pointerId = 0;
  // The object whose drag handler follows this finger; null when none does (or it is gone).
  GameObject* pointerDrag = nullptr;
};

// Implemented by components that follow drags (scroll areas); a drag is a begin, steps, an end.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
  virtual void OnDrag(const PointerEventData& e) = 0;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

// Implemented by components that follow a press itself: the finger going down on them, lifting, and leaving them
// (sliding off, or lifting anywhere).
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// Implemented by components that take drops: a drag released over them hands over the dragged object
// (PointerEventData::pointerDrag) before the drag ends.
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(const PointerEventData& e) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};

// Implemented by components that take wheel turns.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace platform
