#pragma once

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

// A value animated from `from` to `to` over `duration`, sampled by a factor from 0 to 1. It runs
// while enabled, played forward or in reverse, and disables itself and fires onFinished at the end.
// A play that starts a stopped tween (or follows ResetToBeginning) first waits `delay` seconds of the
// tween's own time, holding the value where it is; a change of direction while it runs waits no more.
class Tweener : public Component {
 public:
  float duration = 1;
  float delay = 0;
  bool ignoreTimeScale = true;
  int tweenGroup = 0;

  float factor() const { return factor_; }
  bool forward() const { return direction_ > 0; }
  Subject<>& onFinished() { return onFinished_; }
  // Raised after every step the tween plays, before a finishing step's onFinished.
  Subject<>& onUpdate() { return onUpdate_; }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  void ResetToBeginning();
  // Sets the factor and applies the value at once.
  void SetFactor(float f);
  // Applies the value at the end of the current direction without playing.
  void JumpToEnd();

 protected:
  virtual void Sample(float f) = 0;
  void Update() override;

 private:
  // Asks a sleeping frame loop to wake once `seconds` of the tween's time have passed.
  void WakeAfter(double seconds) const;
  // Seconds of the tween's time until the current direction's end, the delay aside.
  double PlayLeft() const;

  float factor_ = 0;
  bool started_ = false;
  double delayLeft_ = 0;
  int direction_ = 1;
  Subject<> onFinished_;
  Subject<> onUpdate_;
};

class TweenPosition : public Tweener {
 public:
  Vector3 from, to;

 protected:
  void Sample(float f) override;
};

class TweenRotation : public Tweener {
 public:
  Vector3 from, to;

 protected:
  void Sample(float f) override;
};

class TweenScale : public Tweener {
 public:
  Vector3 from{1, 1, 1}, to{1, 1, 1};

 protected:
  void Sample(float f) override;
};

// Drives the alpha of the object's CanvasGroup, else of its Image or Text.
class TweenAlpha : public Tweener {
 public:
  float from = 0, to = 1;
  float value() const { return value_; }

 protected:
  void Sample(float f) override;

 private:
  float value_ = 0;
};

}  // namespace platform
