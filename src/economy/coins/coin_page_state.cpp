/*
 * Pops a page state once and plays its slide to the right.
 */
#include "economy/coins/coin_page_state.h"

#include "app/views/extension_methods.h"
#include "app/views/ui_base.h"

namespace GameState {

using platform::Routine;

void CoinPageState::PopSlidingOut() {
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  // A weak pointer, so a waiting pop does not keep the state alive; if it is gone, an empty
  // routine runs.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

Routine CoinPageState::OnOutState() {
  UI::Base* page = uiOwn();
  if (!page) co_return;
  platform::Vector3 from;
  page->Warp(UI::ETweenDirection::Right_Left, from);
  platform::TweenPosition* tween =
      Extensions::GetOrAddTweenPosition(page->gameObject(), from, {0, 0, 0}, kEntryTweenSeconds);
  // The tween may already exist with other values, so both are set again.
  tween->from = from;
  tween->duration = kEntryTweenSeconds;
  co_await page->PlayReverse_TP(false);
}

}  // namespace GameState
