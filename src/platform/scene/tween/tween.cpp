#include "platform/scene/tween/tween.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace platform {

void Tweener::Play(bool forward) {
  direction_ = forward ? 1 : -1;
  if (!enabled()) started_ = false;
  SetEnabled(true);
}

void Tweener::ResetToBeginning() {
  started_ = false;
  factor_ = direction_ > 0 ? 0.f : 1.f;
  Sample(factor_);
}

void Tweener::SetFactor(float f) {
  factor_ = std::clamp(f, 0.f, 1.f);
  Sample(factor_);
}

void Tweener::JumpToEnd() { SetFactor(direction_ > 0 ? 1.f : 0.f); }

void Tweener::Update() {
  const FrameTime& t = Runtime::Instance().time();
  double elapsed = ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime;
  if (!started_) {
    started_ = true;
    delayLeft_ = std::max(0.f, delay);
  }
  if (delayLeft_ > 0) {
    // The part of the frame past the delay already plays, so that delay plus duration ends it on time.
    const double waited = std::min(elapsed, delayLeft_);
    delayLeft_ -= waited;
    elapsed -= waited;
    if (delayLeft_ > 0 || elapsed <= 0) {
      WakeAfter(delayLeft_ + PlayLeft());
      return;
    }
  }
  float dt = static_cast<float>(elapsed);
  float step = duration > 0 ? dt / duration : 1.f;
  factor_ = std::clamp(factor_ + step * static_cast<float>(direction_), 0.f, 1.f);
  Sample(factor_);
  onUpdate_.OnNext();
  bool done = direction_ > 0 ? factor_ >= 1.f : factor_ <= 0.f;
  if (!done) {
    // A sleeping frame loop wakes at the end: the step is by elapsed time, so the end comes out the same.
    WakeAfter(PlayLeft());
    return;
  }
  SetEnabled(false);
  onFinished_.OnNext();
}

double Tweener::PlayLeft() const { return static_cast<double>(direction_ > 0 ? 1.f - factor_ : factor_) * duration; }

void Tweener::WakeAfter(double seconds) const {
  const FrameTime& t = Runtime::Instance().time();
  if (ignoreTimeScale)
    Runtime::Instance().WakeWithin(seconds);
  else if (t.timeScale > 0)
    Runtime::Instance().WakeWithin(seconds / t.timeScale);
}

void TweenPosition::Sample(float f) { transform().SetLocalPosition(Vector3::Lerp(from, to, f)); }

void TweenRotation::Sample(float f) { transform().localEulerAngles = Vector3::Lerp(from, to, f); }

void TweenScale::Sample(float f) { gameObject().transform().localScale = Vector3::Lerp(from, to, f); }

void TweenAlpha::Sample(float f) {
  value_ = Lerp(from, to, f);
  if (auto* g = gameObject().GetComponent<CanvasGroup>())
    g->alpha = value_;
  else if (auto* img = gameObject().GetComponent<Image>())
    img->color.a = value_;
  else if (auto* txt = gameObject().GetComponent<Text>())
    txt->color.a = value_;
}

}  // namespace platform
