#pragma once

#include "app/host/i_game.h"

namespace UI {

// The touch-blocking loading cover of one request: up while the request is out, down when its answer is in, and
// down as well when the routine holding it is ended with its view, so no cover outlives its wait. A save the
// user may leave behind (going back meanwhile) shows it without blocking touches.
class RequestCover {
 public:
  explicit RequestCover(IGameUI* ui, bool isBlockTouch = true) : ui_(ui) {
    if (ui_) ui_->ShowLoadingUI(isBlockTouch, true);
  }
  ~RequestCover() { Lift(); }
  RequestCover(const RequestCover&) = delete;
  RequestCover& operator=(const RequestCover&) = delete;
  void Lift() {
    if (ui_) ui_->HideLoadingUI();
    ui_ = nullptr;
  }

 private:
  IGameUI* ui_;
};

}  // namespace UI
