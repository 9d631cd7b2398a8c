#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/runtime/disposable.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/subject.h"

namespace platform {

// An event stream of a phone service that keeps what arrives while nobody listens: the link or push that launched
// the app reaches the handler the app binds a moment later. Held values go to the first subscriber in the next
// frame, never from inside Subscribe. Main thread only.
template <class T>
class HeldUntilHeard {
 public:
  HeldUntilHeard() : state_(std::make_shared<State>()) {}
  HeldUntilHeard(const HeldUntilHeard&) = delete;
  HeldUntilHeard& operator=(const HeldUntilHeard&) = delete;

  Disposable Subscribe(OwnerRef owner, std::function<void(const T&)> fn) {
    Disposable d = state_->subject.SubscribeUntil(std::move(owner), std::move(fn));
    if (!state_->held.empty()) ScheduleFlush();
    return d;
  }

  void Send(T value) {
    if (state_->subject.SubscriberCount() == 0) {
      state_->held.push_back(std::move(value));
      return;
    }
    state_->subject.OnNext(value);
  }

  size_t HeldCount() const { return state_->held.size(); }

 private:
  struct State {
    Subject<const T&> subject;
    std::deque<T> held;
    bool flushScheduled = false;
  };

  static void Flush(State& s) {
    s.flushScheduled = false;
    while (!s.held.empty() && s.subject.SubscriberCount() > 0) {
      T value = std::move(s.held.front());
      s.held.pop_front();
      s.subject.OnNext(value);
    }
  }

  void ScheduleFlush() {
    if (state_->flushScheduled) return;
    Runtime* runtime = Runtime::TryInstance();
    if (!runtime) {
      Flush(*state_);
      return;
    }
    state_->flushScheduled = true;
    std::weak_ptr<State> weak = state_;
    runtime->Post([weak] {
      if (auto s = weak.lock()) Flush(*s);
    });
  }

  std::shared_ptr<State> state_;
};

}  // namespace platform
