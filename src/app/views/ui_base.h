#pragma once

#include <string_view>

#include "app/popups/popup_types.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/tween/tween.h"

class IGame;
class IGameState;
class IGameUI;
class IGameApplication;

namespace UI {

// The base of every page, popup, contents block and list unit. The view manager or the pool calls
// InitAfterCreation before anyone else uses a view; slides move the whole view in from a screen
// edge and back out.
class Base : public platform::Component {
 public:
  ~Base() override;

  virtual void Dispose();
  template <class T>
  T* GetIGame() const {
    return dynamic_cast<T*>(iGame);
  }
  virtual void InitAfterCreation(IGameUI* iGameUI);
  virtual void Show();
  virtual void Hide();
  virtual void Warp(ETweenDirection dir, platform::Vector3& from);
  virtual platform::Routine Stay(ETweenDirection dir, float duration, bool ignoreWebview);
  virtual platform::Routine Play_TP(ETweenDirection dir, float duration, bool ignoreWebview);
  virtual platform::Routine Play_Tween(platform::Tweener* tween, bool ignoreWebview);
  virtual platform::Routine PlayReverse_TP(bool ignoreWebview);
  virtual platform::Routine PlayReverse_TP(platform::Vector3 from, platform::Vector3 to, float duration,
                                           bool ignoreWebview);
  virtual platform::Routine PlayReverse_Tween(platform::Tweener* tween, bool ignoreWebview);
  virtual void ScrollToTop() = 0;
  virtual void Dispose(bool disposing);

  bool Disposed() const { return disposedValue; }
  platform::RectTransform& CachedRectTransform();
  void SetTweenDirection(ETweenDirection dir, platform::Vector3& from, platform::Vector2& offsetMin,
                         platform::Vector2& offsetMax);
  void SetToTweenStartPosition(ETweenDirection dir);

 protected:
  void Awake() override;
  void OnApplicationFocus(bool focus) override;

  // Closing for good: the closing tween, then hidden and destroyed; a view already hidden goes at once. `closing`
  // is the view's own flag, so a second close does nothing.
  void HideThenDestroy(bool& closing);
  platform::Routine ReverseThenDestroy();

  // A web-view page keeps its native surface in step with the view; other views do nothing.
  virtual void SynchronizeWebSurface() {}
  virtual void MoveWebSurfaceWith(platform::Tweener*, bool /*forward*/) {}

  platform::RectTransform* cachedRectTransform = nullptr;
  IGame* iGame = nullptr;
  IGameState* iGameState = nullptr;
  IGameUI* iGameUI = nullptr;
  IGameApplication* iApp = nullptr;
  bool disposedValue = false;
};

}  // namespace UI
