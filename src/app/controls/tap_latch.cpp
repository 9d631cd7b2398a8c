/*
 * Implements the latch as a shared flag, which a token sets back to false when its last owner goes
 * or on Release.
 */
#include "app/controls/tap_latch.h"

namespace UI {

namespace {

// The unnamed Hold lives in the coroutine frame, so it goes when the frame does.
platform::Routine Holding(TapLatch::Hold, platform::Routine routine) { co_await routine; }

}  // namespace

struct TapLatch::Hold::Token {
  std::weak_ptr<bool> held;
  explicit Token(std::weak_ptr<bool> h) : held(std::move(h)) {}
  ~Token() { Release(); }
  Token(const Token&) = delete;
  Token& operator=(const Token&) = delete;
  void Release() {
    if (std::shared_ptr<bool> h = held.lock()) *h = false;
    // Forgetting the flag keeps a second release from clearing a newer hold.
    held.reset();
  }
};

void TapLatch::Hold::Release() const {
  if (token_) token_->Release();
}

TapLatch::Hold TapLatch::TryHold() {
  if (IsHeld()) return Hold();
  *held_ = true;
  return Hold(std::make_shared<Hold::Token>(held_));
}

std::optional<platform::Routine> TapLatch::Guard(platform::Routine routine) {
  Hold hold = TryHold();
  if (!hold) return std::nullopt;
  return Holding(std::move(hold), std::move(routine));
}

}  // namespace UI
