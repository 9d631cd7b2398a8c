#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"
#include "app/views/ui_base.h"

namespace GameState {

// The balance screens leave the same way: a pop with cmd 5 whose callback plays the page's reverse tween. The
// back button and the back key can both fire in one frame: only the first one leaves.
inline void PopBalanceScreen(AbstractGameState& state, IGameState* states) {
  constexpr int kPopCmd = 5;
  if (!states || states->IsChanging() || !states->IsCurrent(&state)) return;
  std::weak_ptr<AbstractGameState> weak = state.weak_from_this();
  states->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), [weak]() -> platform::Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return platform::Routine();
  });
}

// A screen opened over others comes in front of them unless its opener asks otherwise.
inline void PlaceBalancePage(UI::Base& page, const StateParamPtr& param) {
  if (HasCmd(param, AbstractGameState::FIRST_SIBLING))
    page.gameObject().SetAsFirstSibling();
  else
    page.gameObject().SetAsLastSibling();
}

}  // namespace GameState
