#pragma once

#include <set>

namespace platform {

enum class KeyCode { Escape, Return, Backspace };

// Injected keys: a key pressed between frames is "down" during the next frame only. The phone's
// back button arrives as Escape.
class Input {
 public:
  bool GetKeyDown(KeyCode key) const { return down_.count(key) > 0; }
  void PressKey(KeyCode key) { pending_.insert(key); }

  void BeginFrame() {
    down_ = std::move(pending_);
    pending_.clear();
  }
  void EndFrame() { down_.clear(); }

 private:
  std::set<KeyCode> pending_;
  std::set<KeyCode> down_;
};

}  // namespace platform
