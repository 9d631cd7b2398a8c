#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/wake_list.h"

namespace platform {

struct Unit {};

// The result of an asynchronous operation. It is completed on the main thread only (work from
// other threads is posted back first), so readers never race with the completion.
template <class T = Unit>
class Task {
 public:
  struct State {
    std::optional<T> value;
    std::vector<std::function<void(const T&)>> continuations;
    WakeList waiting;
  };

  Task() : state_(std::make_shared<State>()) {}
  explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}

  static Task FromResult(T value) {
    Task t;
    t.state_->value = std::move(value);
    return t;
  }

  bool IsCompleted() const { return state_->value.has_value(); }
  const T& Result() const { return *state_->value; }

  // Calls fn with the result once it is there, with the caller's owner ambient, and only while
  // that owner is alive.
  void Then(std::function<void(const T&)> fn) const {
    auto bound = BindToOwner<const T&>(AmbientOwner::Current(), std::move(fn));
    if (IsCompleted()) {
      bound(*state_->value);
      return;
    }
    state_->continuations.push_back(std::move(bound));
  }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->value.has_value(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
      state->waiting.Add(h.promise());
    }
    const T& await_resume() const { return *state->value; }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  template <class>
  friend class TaskSource;
  std::shared_ptr<State> state_;
};

// The completing side of a task.
template <class T = Unit>
class TaskSource {
 public:
  TaskSource() : state_(std::make_shared<typename Task<T>::State>()) {}
  Task<T> GetTask() const { return Task<T>(state_); }
  bool IsCompleted() const { return state_->value.has_value(); }

  // Completes once; later calls are ignored.
  void SetResult(T value) const {
    if (state_->value) return;
    state_->value = std::move(value);
    auto continuations = std::move(state_->continuations);
    state_->continuations.clear();
    for (auto& c : continuations) c(*state_->value);
    // Awaiting routines resume in the scheduler's step, after the callbacks.
    state_->waiting.Wake();
  }

 private:
  std::shared_ptr<typename Task<T>::State> state_;
};

}  // namespace platform
