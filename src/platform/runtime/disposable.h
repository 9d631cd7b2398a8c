#pragma once

#include <functional>
#include <memory>

namespace platform {

// A handle to something that can be ended once: a subscription, a timer, a routine.
// Copies share the same handle, so a holder can keep an ended handle and ask about it.
class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> onDispose)
      : impl_(std::make_shared<Impl>(Impl{std::move(onDispose), false})) {}

  void Dispose() {
    if (!impl_ || impl_->disposed) return;
    impl_->disposed = true;
    auto fn = std::move(impl_->onDispose);
    impl_->onDispose = nullptr;
    if (fn) fn();
  }
  // An empty handle counts as disposed: there is nothing left to end.
  bool IsDisposed() const { return !impl_ || impl_->disposed; }
  bool IsSet() const { return impl_ != nullptr; }
  explicit operator bool() const { return IsSet(); }

 private:
  struct Impl {
    std::function<void()> onDispose;
    bool disposed;
  };
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform

namespace platform {

// Ends its handle when it goes out of scope, e.g. a subscription that lives as long as a routine.
class ScopedDisposable {
 public:
  explicit ScopedDisposable(Disposable d) : d_(std::move(d)) {}
  ~ScopedDisposable() { d_.Dispose(); }
  ScopedDisposable(const ScopedDisposable&) = delete;
  ScopedDisposable& operator=(const ScopedDisposable&) = delete;

 private:
  Disposable d_;
};

}  // namespace platform
