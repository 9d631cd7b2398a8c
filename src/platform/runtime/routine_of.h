#pragma once

#include <coroutine>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/base/result.h"
#include "platform/runtime/routine.h"

namespace platform {

template <class T>
struct IsResult : std::false_type {};
template <class T>
struct IsResult<Result<T>> : std::true_type {};

// A routine that ends with a value: `co_return value;` in its body, `T v = co_await Load();` in the routine that
// awaits it. It runs only when awaited, on its awaiter's runner, and obeys its owner as any routine does. One
// that ends without a value (its owner went, or it threw) gives its awaiter T{}, or an error for a Result.
template <class T>
class [[nodiscard]] RoutineOf {
 public:
  struct promise_type : RoutinePromise {
    using RoutinePromise::RoutinePromise;
    std::optional<T> value;

    RoutineOf get_return_object() {
      auto h = std::coroutine_handle<promise_type>::from_promise(*this);
      self = h;
      return RoutineOf(h);
    }
    void return_value(T v) { value.emplace(std::move(v)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  explicit RoutineOf(Handle h) : handle_(h) {}
  RoutineOf(RoutineOf&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  RoutineOf& operator=(RoutineOf&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  RoutineOf(const RoutineOf&) = delete;
  RoutineOf& operator=(const RoutineOf&) = delete;
  ~RoutineOf() { Reset(); }

  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
      return RoutinePromise::Enter(child.promise(), awaiting.promise());
    }
    T await_resume() {
      if (child && child.promise().value) return std::move(*child.promise().value);
      if constexpr (IsResult<T>::value)
        return Fail("the routine ended without its value");
      else
        return T{};
    }
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }
  Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace platform
