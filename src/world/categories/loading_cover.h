#pragma once

#include "app/host/i_game.h"

namespace UI {

// The touch-blocking loading cover while it lives: shown when made, hidden when gone, so that a routine ended
// mid-request (its screen left) leaves no cover behind.
class LoadingCover {
 public:
  explicit LoadingCover(IGameUI* ui) : ui_(ui) {
    if (ui_) ui_->ShowLoadingUI(true, true);
  }
  ~LoadingCover() {
    if (ui_) ui_->HideLoadingUI();
  }
  LoadingCover(const LoadingCover&) = delete;
  LoadingCover& operator=(const LoadingCover&) = delete;

 private:
  IGameUI* ui_;
};

}  // namespace UI
