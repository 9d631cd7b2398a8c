#pragma once

#include <functional>
#include <utility>

#include "platform/rx/subject.h"

namespace platform {

// A stream of values that can end. After OnCompleted it delivers nothing more; each subscriber hears the end
// once, and one that subscribes after the end hears it at once. Subscriptions belong to lifetimes as with Subject.
template <class... Args>
class CompletableSubject {
 public:
  using Callback = std::function<void(Args...)>;

  Disposable Subscribe(Lifetime& lifetime, Callback onNext, std::function<void()> onCompleted = nullptr) {
    if (isCompleted_) {
      if (onCompleted) {
        AmbientOwner::Scope scope(lifetime.Ref());
        onCompleted();
      }
      return Disposable();
    }
    Disposable values = values_.Subscribe(lifetime, std::move(onNext));
    Disposable end;
    if (onCompleted) end = ended_.Subscribe(lifetime, std::move(onCompleted));
    return Disposable([values, end]() mutable {
      values.Dispose();
      end.Dispose();
    });
  }

  void OnNext(Args... args) {
    if (!isCompleted_) values_.OnNext(args...);
  }
  void OnCompleted() {
    if (isCompleted_) return;
    isCompleted_ = true;
    ended_.OnNext();
  }
  bool IsCompleted() const { return isCompleted_; }

 private:
  Subject<Args...> values_;
  Subject<> ended_;
  bool isCompleted_ = false;
};

}  // namespace platform
