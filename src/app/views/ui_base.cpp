/*
 * Slides a view in from one canvas edge and back out, and ends its subscriptions when it is
 * disposed. A slide asks SetTweenDirection for the off-screen start, puts the view there and lets
 * a TweenPosition carry it to zero; Play_Tween then waits for the tween's finished event. Closing
 * runs the same tween backwards before the view is hidden and handed to DestroyUI. The host
 * pointers come from InitAfterCreation; without them the canvas counts as zero-sized, so a slide
 * starts where it ends.
 */
#include "app/views/ui_base.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/extension_methods.h"
#include "platform/log/debug.h"
#include "platform/runtime/task.h"
#include "platform/scene/game_object.h"

namespace UI {

using platform::Routine;
using platform::Vector2;
using platform::Vector3;

Base::~Base() = default;

void Base::Dispose() { Dispose(true); }

// The flag makes further calls do nothing until InitAfterCreation clears it. The argument is not
// used.
void Base::Dispose(bool) {
  if (disposedValue) return;
  disposedValue = true;
  // Subscriptions and routines of this view end here, so nothing reaches a given-back view.
  lifetime().End();
}

void Base::Awake() {
  if (!cachedRectTransform) cachedRectTransform = &transform();
}

// Fills the cache itself, so it works whether or not Awake has run.
platform::RectTransform& Base::CachedRectTransform() {
  if (!cachedRectTransform) cachedRectTransform = &transform();
  return *cachedRectTransform;
}

void Base::InitAfterCreation(IGameUI* ui) {
  iGame = ui;
  // These casts go sideways to other interfaces of the same host object and give null when it does
  // not implement them.
  iGameState = dynamic_cast<IGameState*>(ui);
  iApp = dynamic_cast<IGameApplication*>(ui);
  iGameUI = ui;
  // A disposed view that is initialised again can be used, and disposed, once more.
  disposedValue = false;
}

void Base::Show() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void Base::Hide() {
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void Base::HideThenDestroy(bool& closing) {
  if (closing) return;
  closing = true;
  // This has to come before StartRoutine, or it would stop the closing routine as well.
  StopAllRoutines();
  if (!gameObject().activeSelf()) {
    if (iGameUI) iGameUI->DestroyUI(this);
    return;
  }
  StartRoutine(ReverseThenDestroy());
}

platform::Routine Base::ReverseThenDestroy() {
  // Without a position tween this logs an error and ends at once, so the view is still hidden and
  // destroyed.
  co_await PlayReverse_TP(false);
  // The qualified call skips any override of Hide.
  Base::Hide();
  // Destroying the view ends this routine with it.
  if (iGameUI) iGameUI->DestroyUI(this);
}

// Only computes the start; the callers apply it. Both offsets get the same value along the slide
// axis and keep their own across it, so the view is shifted, not resized. On a 1080 x 1920 canvas
// with offsets of zero, Right_Left gives offsetMin and offsetMax {1080, 0} and from {1080, 0, 0}.
void Base::SetTweenDirection(ETweenDirection dir, Vector3& from, Vector2& offsetMin, Vector2& offsetMax) {
  Vector2 canvas = iGameUI ? iGameUI->CanvasRectTransform().rect().size() : Vector2{};
  const float w = canvas.x, h = canvas.y;
  auto& rt = CachedRectTransform();
  Vector2 curMin = rt.offsetMin(), curMax = rt.offsetMax();
  switch (dir) {
    case ETweenDirection::Right_Left:
      offsetMin = {w, curMin.y};
      offsetMax = {w, curMax.y};
      from = {w, 0, 0};
      break;
    case ETweenDirection::Left_Right:
      offsetMin = {-w, curMin.y};
      offsetMax = {-w, curMax.y};
      from = {-w, 0, 0};
      break;
    case ETweenDirection::Top_Bottom:
      offsetMin = {curMin.x, h};
      offsetMax = {curMax.x, h};
      from = {0, h, 0};
      break;
    case ETweenDirection::Bottom_Top:
      offsetMin = {curMin.x, -h};
      offsetMax = {curMax.x, -h};
      from = {0, -h, 0};
      break;
    default:
      offsetMin = {0, 0};
      offsetMax = {0, 0};
      from = {0, 0, 0};
      break;
  }
}

void Base::SetToTweenStartPosition(ETweenDirection dir) {
  Vector3 from;
  Vector2 min, max;
  SetTweenDirection(dir, from, min, max);
  auto& rt = CachedRectTransform();
  rt.SetOffsetMin(min);
  rt.SetOffsetMax(max);
}

// Places the view as SetToTweenStartPosition does, and also hands the start point back through
// from.
void Base::Warp(ETweenDirection dir, Vector3& from) {
  Vector2 min, max;
  SetTweenDirection(dir, from, min, max);
  auto& rt = CachedRectTransform();
  rt.SetOffsetMin(min);
  rt.SetOffsetMax(max);
}

Routine Base::Stay(ETweenDirection dir, float duration, bool ignoreWebview) {
  Vector3 from;
  Vector2 min, max;
  SetTweenDirection(dir, from, min, max);
  auto* tween = Extensions::GetOrAddTweenPosition(gameObject(), from, {0, 0, 0}, duration);
  // Factor 1 is the tween's end, the rest position. The view does not move, but the tween is now
  // there for a later PlayReverse_TP.
  tween->SetFactor(1);
  if (!ignoreWebview) SynchronizeWebSurface();
  co_await platform::NextFrame();
}

Routine Base::Play_TP(ETweenDirection dir, float duration, bool ignoreWebview) {
  Vector3 from;
  Vector2 min, max;
  SetTweenDirection(dir, from, min, max);
  auto& rt = CachedRectTransform();
  // The view is moved off screen before the frame wait below; otherwise it would stand at rest for
  // that frame.
  rt.SetOffsetMin(min);
  rt.SetOffsetMax(max);
  if (!ignoreWebview) SynchronizeWebSurface();
  // A tween that already exists keeps its own duration, so the argument counts only for the first
  // slide.
  auto* tween = Extensions::GetOrAddTweenPosition(gameObject(), from, {0, 0, 0}, duration);
  co_await platform::NextFrame();
  co_await Play_Tween(tween, ignoreWebview);
}

// The finished watch ends with the play (or the view), so repeated slides leave nothing behind in
// the view's lifetime; the finished event wakes the play. The wait is a named local, not a temporary
// of the co_await: the compiler we build with destroys such temporaries twice when they own resources
// (the task's shared state).
Routine Base::Play_Tween(platform::Tweener* tween, bool ignoreWebview) {
  if (!tween) co_return;
  platform::TaskSource<> finished;
  // Subscribed before the tween starts, so even an immediate finish is caught.
  platform::ScopedDisposable watch(tween->onFinished().SubscribeUntil(Ref(), [finished] { finished.SetResult({}); }));
  // A position tween restarts from its beginning, a rotation goes on from its present factor, and
  // other kinds end the routine unplayed.
  if (dynamic_cast<platform::TweenPosition*>(tween)) {
    tween->SetFactor(0);
    tween->PlayForward();
    if (!ignoreWebview) MoveWebSurfaceWith(tween, true);
  } else if (dynamic_cast<platform::TweenRotation*>(tween)) {
    tween->PlayForward();
  } else {
    co_return;
  }
  platform::Task<> untilFinished = finished.GetTask();
  co_await untilFinished;
}

// The mirror of Play_Tween: a position tween jumps to its end and runs back, a rotation turns back
// from where it is.
Routine Base::PlayReverse_Tween(platform::Tweener* tween, bool ignoreWebview) {
  if (!tween) co_return;
  platform::TaskSource<> finished;
  platform::ScopedDisposable watch(tween->onFinished().SubscribeUntil(Ref(), [finished] { finished.SetResult({}); }));
  if (dynamic_cast<platform::TweenPosition*>(tween)) {
    tween->SetFactor(1);
    tween->PlayReverse();
    if (!ignoreWebview) MoveWebSurfaceWith(tween, false);
  } else if (dynamic_cast<platform::TweenRotation*>(tween)) {
    tween->PlayReverse();
  } else {
    co_return;
  }
  platform::Task<> untilFinished = finished.GetTask();
  co_await untilFinished;
}

Routine Base::PlayReverse_TP(bool ignoreWebview) {
  auto* tween = gameObject().GetComponent<platform::TweenPosition>();
  if (!tween) {
    Debug::LogError("Tween reverse null error. " + gameObject().name());
    co_return;
  }
  // Set before the web surface is synchronised, so that the surface is matched to the view at its
  // end position.
  tween->SetFactor(1);
  if (!ignoreWebview) SynchronizeWebSurface();
  co_await PlayReverse_Tween(tween, ignoreWebview);
}

Routine Base::PlayReverse_TP(Vector3 from, Vector3 to, float duration, bool ignoreWebview) {
  auto* tween = gameObject().GetComponent<platform::TweenPosition>();
  if (!tween) {
    Debug::LogError("Tween reverse null error. " + gameObject().name());
    co_return;
  }
  // These values stay on the tween, so later slides also run with this duration.
  tween->from = from;
  tween->to = to;
  tween->duration = duration;
  co_await PlayReverse_Tween(tween, ignoreWebview);
}

void Base::OnApplicationFocus(bool focus) {
  // Only regaining focus counts, and a view that was never initialised has no host to ask.
  if (!focus || !iGame) return;
  if (auto* world = dynamic_cast<IGameWorld*>(iGame))
    if (auto* fn = world->GetWorld<IWorldFunction>()) fn->MovePushNotificationState();
}

}  // namespace UI
