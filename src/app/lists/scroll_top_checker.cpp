#include "app/lists/scroll_top_checker.h"

#include <algorithm>
#include <cmath>

#include "app/host/i_game.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/infinity_scroll_view.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/tween/animator.h"
#include "platform/scene/widgets.h"

namespace UI {

using platform::GameObject;

void ScrollTopChecker::Initialize(IGame* iGame) {
  iUI = dynamic_cast<IGameUI*>(iGame);
  auto* owner = dynamic_cast<platform::Owner*>(iGame);
  iUIRef_ = iUI && owner ? owner->Ref() : platform::OwnerRef{};
  host_ = iGame ? &iGame->SurrogateMono() : nullptr;
  hostRef_ = host_ ? host_->Ref() : platform::OwnerRef{};
}

void ScrollTopChecker::Awake() {
  if (layoutGroup) defaultPaddingTop = layoutGroup->padding.top;
  // Truncated, one unit past the pull (41 for -40); a threshold no template would set stays in int range.
  loadingPaddingTop = static_cast<int>(std::isfinite(threshold) ? std::clamp(-threshold, -1e6f, 1e6f) : 0) + 1;
  if (animator) animator->SetEnabled(false);
  HookReleases();
}

platform::LoopScrollRect* ScrollTopChecker::Loop() const {
  return infinityScrollView ? infinityScrollView->RecyclingScrollRect() : nullptr;
}

GameObject* ScrollTopChecker::ScrollContent() const { return scrollRect ? scrollRect->content() : nullptr; }

GameObject* ScrollTopChecker::LoopContent() const {
  platform::LoopScrollRect* loop = Loop();
  return loop ? loop->content() : nullptr;
}

void ScrollTopChecker::HookReleases() {
  // The recycling list binds its scroll rect in its own creation step, which may come after this one.
  if (scrollRect && !scrollWatch_.hooked) {
    scrollRect->onEndDrag = platform::BindToOwner<>(Ref(), [this] { Released(ScrollContent(), scrollWatch_); });
    scrollWatch_.hooked = true;
  }
  if (platform::LoopScrollRect* loop = Loop(); loop && !loopWatch_.hooked) {
    loop->onEndDrag = platform::BindToOwner<>(Ref(), [this] { Released(LoopContent(), loopWatch_); });
    loopWatch_.hooked = true;
  }
}

void ScrollTopChecker::Watch(GameObject* content, Watched& watched, bool force) {
  if (!content) return;
  const float y = content->transform().anchoredPosition.y;
  if (!force && watched.lastY && *watched.lastY == y) return;
  watched.lastY = y;
  isExceedThreshold = y < threshold;
  ShowIndicator(y);
}

void ScrollTopChecker::ShowIndicator(float y) {
  if (objImg) objImg->SetActive(y < MIN_THRESHOLD || isLoading);
}

void ScrollTopChecker::Released(GameObject* content, Watched& watched) {
  // A release can come in the same frame as the last drag step: look at where that step left the content.
  Watch(content, watched, false);
  if (content && isExceedThreshold) OnEndDrag(content->transform().anchoredPosition.y);
}

void ScrollTopChecker::Update() {
  HookReleases();
  if (isActive && isLoading) {
    elapsedTime += static_cast<float>(platform::Runtime::Instance().time().deltaTime);
    if (elapsedTime > MAX_DELAY_SEC) Complete();
    // A sleeping frame loop wakes when the wait is over.
    const platform::FrameTime& t = platform::Runtime::Instance().time();
    if (isLoading && t.timeScale > 0)
      platform::Runtime::Instance().WakeWithin((MAX_DELAY_SEC - elapsedTime) / t.timeScale);
  }
  Watch(ScrollContent(), scrollWatch_, false);
  Watch(LoopContent(), loopWatch_, false);
}

void ScrollTopChecker::OnEndDrag(float positionY) {
  if (!isActive || !(positionY < threshold) || isLoading) return;
  if (!onRefresh) return;
  auto refresh = onRefresh;
  if (!refresh()) return;
  isLoading = true;
  if (animator) animator->SetEnabled(true);
  if (objImg) objImg->SetActive(true);
  SetPaddingTop(loadingPaddingTop);
  elapsedTime = 0;
  if (iUI && iUIRef_.Alive()) iUI->ShowLoadingUI(true, false);
}

void ScrollTopChecker::SetCompleted() {
  if (!isLoading) return;
  completion_.Stop();
  // On the host, so that a reload ends even while the list's page is hidden.
  if (host_ && hostRef_.Alive())
    completion_ = host_->StartRoutine(WaitAndComplete());
  else
    completion_ = StartRoutine(WaitAndComplete());
}

platform::Routine ScrollTopChecker::WaitAndComplete() {
  while (isLoading) {
    if (elapsedTime >= DelaySec) {
      Complete();
      co_return;
    }
    // While enabled, the per-frame step counts the time.
    if (!isEnable) elapsedTime += static_cast<float>(platform::Runtime::Instance().time().deltaTime);
    platform::NextFrame next;
    co_await next;
  }
}

void ScrollTopChecker::Complete() {
  if (!isLoading) return;
  isLoading = false;
  completion_.Stop();
  if (animator) animator->SetEnabled(false);
  SetPaddingTop(defaultPaddingTop);
  HideCover();
  Watch(ScrollContent(), scrollWatch_, true);
  Watch(LoopContent(), loopWatch_, true);
}

void ScrollTopChecker::SetActive(bool on) {
  isActive = on;
  if (imgLoading) imgLoading->gameObject().SetActive(on);
  if (!on && isLoading) Complete();
}

void ScrollTopChecker::SetPaddingTop(int top) {
  if (!layoutGroup) return;
  layoutGroup->padding.top = top;
  // Off and on: the group lays out again at once.
  layoutGroup->SetEnabled(false);
  layoutGroup->SetEnabled(true);
}

void ScrollTopChecker::HideCover() {
  if (iUI && iUIRef_.Alive()) iUI->HideLoadingUI();
}

void ScrollTopChecker::OnDestroy() {
  completion_.Stop();
  // Only the cover of this checker's own reload: another load's cover stays up.
  if (isLoading) HideCover();
  isLoading = false;
}

}  // namespace UI
