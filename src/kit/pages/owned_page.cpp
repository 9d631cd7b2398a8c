/*
 * Shows a loading cover for the length of a scope and makes back actions, both checking that their
 * target still lives.
 */
#include "kit/pages/owned_page.h"

LoadCover::LoadCover(IGameUI* ui) : ui_(ui) {
  if (auto* owner = dynamic_cast<platform::Owner*>(ui)) alive_ = owner->Ref();
  if (ui_) ui_->ShowLoadingUI(true, true);
}

LoadCover::~LoadCover() {
  if (ui_ && alive_.Alive()) ui_->HideLoadingUI();
}

std::function<void()> BackOf(std::weak_ptr<GameState::AbstractGameState> state) {
  return [state = std::move(state)] {
    if (auto self = state.lock()) self->Back();
  };
}
