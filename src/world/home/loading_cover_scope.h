#pragma once

#include "app/host/i_game.h"

namespace UI {

// The touch-blocking loading cover over one request: up while the request is out, down when the scope ends, which
// is also when a routine holding it is ended with its view, so no cover outlives its wait.
class LoadingCoverScope {
 public:
  explicit LoadingCoverScope(IGameUI* ui) : ui_(ui) {
    if (ui_) ui_->ShowLoadingUI(true, true);
  }
  ~LoadingCoverScope() {
    if (ui_) ui_->HideLoadingUI();
  }
  LoadingCoverScope(const LoadingCoverScope&) = delete;
  LoadingCoverScope& operator=(const LoadingCoverScope&) = delete;

 private:
  IGameUI* ui_;
};

}  // namespace UI
