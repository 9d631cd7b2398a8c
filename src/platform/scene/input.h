#pragma once

#include <set>

#include "platform/runtime/routine.h"
#include "platform/rx/subject.h"
#include "platform/scene/math.h"

namespace platform {

class GameObject;

// The keys a keyboard or the phone gives the client: the editing keys and the letters.
enum class KeyCode {
  Escape,
  Return,
  Backspace,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z
};

// Injected keys: a key pressed between frames is "down" during the next frame only, and told to onKeyDown
// as its frame begins; a key released between frames is "up" during the next frame only, told to onKeyUp. The
// phone's back button arrives as Escape, pressed and released at once.
class Input {
 public:
  bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }
  bool GetKeyUp(KeyCode key) const { return up_.count(key) > 0; }
  void PressKey(KeyCode key) { pending_.insert(key); }
  void ReleaseKey(KeyCode key) { pendingUp_.insert(key); }
  Subject<KeyCode>& onKeyDown() { return keyDown_; }
  Subject<KeyCode>& onKeyUp() { return keyUp_; }
  // Awaited by a routine: goes on in the frame the key next goes down (or up), where a routine testing
  // GetKeyDown (GetKeyUp) every frame would have seen it, and costs nothing per frame until then.
  Routine NextKeyDown(KeyCode key);
  Routine NextKeyUp(KeyCode key);

  void BeginFrame();
  void EndFrame() {
    down_.clear();
    up_.clear();
  }

 private:
  static Routine NextKey(Subject<KeyCode>& keys, KeyCode key);

  std::set<KeyCode> pending_;
  std::set<KeyCode> down_;
  std::set<KeyCode> pendingUp_;
  std::set<KeyCode> up_;
  Subject<KeyCode> keyDown_;
  Subject<KeyCode> keyUp_;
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
