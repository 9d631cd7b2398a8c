#pragma once

#include <memory>
#include <optional>

#include "platform/runtime/routine.h"

namespace UI {

// Keeps a control from sending a second request while the one its tap started is out. A tap that sends from a
// routine starts it through Guard; one that sends with callbacks takes the latch's hold and hands it to both. The hold
// lets go when its last copy goes: the routine run to its end, or ended with its owner (the screen gone, a restart
// after a refused Retry popup), or the callbacks dropped once the request is over, whichever way it ended. Release lets
// go at once, for an answer whose follow-up may take long. A hold may outlive its latch.
class TapLatch {
 public:
  class Hold {
   public:
    Hold() = default;
    // Whether this hold was taken; an empty one comes from a tap the latch refused.
    explicit operator bool() const { return token_ != nullptr; }
    // Lets go now, for every copy of this hold (a callback's captured copy included).
    void Release() const;

   private:
    friend class TapLatch;
    struct Token;
    explicit Hold(std::shared_ptr<Token> token) : token_(std::move(token)) {}
    std::shared_ptr<Token> token_;
  };

  // A hold when no request of this control is out; an empty one while one is.
  Hold TryHold();
  // The routine made to hold the latch until it ends, to start in place of it; nothing (the routine dropped
  // unstarted) while a request of this control is out:
  //   if (auto send = latch_.Guard(Send(key))) StartRoutine(std::move(*send));
  std::optional<platform::Routine> Guard(platform::Routine routine);
  // A request out, or the latch closed.
  bool IsHeld() const { return *held_ || closed_; }
  // For a control that its answer takes away (a screen going back after its save): every later tap is refused,
  // also one while it goes.
  void Close() { closed_ = true; }

 private:
  std::shared_ptr<bool> held_ = std::make_shared<bool>(false);
  bool closed_ = false;
};

}  // namespace UI
