#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

// The error side of a Result: a text that says what went wrong, for a log line or a popup, and the
// code of the design's own error where there is one (a reply's `result.err`, a request's result code).
struct Error {
  std::string text;
  int code = 0;
};

inline Error Fail(std::string text, int code = 0) { return Error{std::move(text), code}; }

// A value or an error text: what the project's own fallible functions return. The design's own codes
// (`result.err`, `Http_Ack_Error`) stay where the design names them.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Reading the value of an error (or the error of a value) is a programming fault: std::get throws.
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  const std::string& error() const { return std::get<1>(state_).text; }
  int code() const { return std::get<1>(state_).code; }
  // The error itself, to pass it up as another Result's.
  const Error& failure() const { return std::get<1>(state_); }

  template <class U>
  T value_or(U&& fallback) const& {
    return ok() ? value() : static_cast<T>(std::forward<U>(fallback));
  }

  // Holds a value equal to v; an error equals no value.
  friend bool operator==(const Result& r, const T& v) { return r.ok() && r.value() == v; }

 private:
  std::variant<T, Error> state_;
};

// Success without a value.
struct Done {};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Done) {}
  Result(Error error) : error_(std::move(error)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_.text; }
  int code() const { return error_.code; }
  const Error& failure() const { return error_; }

 private:
  Error error_;
  bool failed_ = false;
};

}  // namespace platform

// Passing an error up in one word. In a Routine, `CO_TRY(const auto reply, co_await Ask(...));` declares reply
// with the value, or ends the routine on an error (an awaited request's error is shown already). In a
// RoutineOf<Result<T>>, CO_TRY_PASS ends the routine with the error as its result. Statements, not an
// expression: a statement expression may not hold a co_await.
#define CO_TRY_CAT_(a, b) a##b
#define CO_TRY_NAME_(line) CO_TRY_CAT_(co_try_result_, line)
#define CO_TRY(declaration, ...)               \
  auto CO_TRY_NAME_(__LINE__) = (__VA_ARGS__); \
  if (!CO_TRY_NAME_(__LINE__).ok()) co_return; \
  declaration = std::move(CO_TRY_NAME_(__LINE__)).value()
#define CO_TRY_PASS(declaration, ...)                                           \
  auto CO_TRY_NAME_(__LINE__) = (__VA_ARGS__);                                  \
  if (!CO_TRY_NAME_(__LINE__).ok()) co_return CO_TRY_NAME_(__LINE__).failure(); \
  declaration = std::move(CO_TRY_NAME_(__LINE__)).value()
