#pragma once

#include <any>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/rx/subject.h"

namespace platform {

// Typed publish/subscribe between parts of the app that do not know each other.
class MessageBroker {
 public:
  // The app-wide broker.
  static MessageBroker& Default();

  template <class T>
  void Publish(const T& message) {
    auto it = subjects_.find(std::type_index(typeid(T)));
    if (it == subjects_.end()) return;
    auto holder = it->second;  // a subscriber may add subjects while we deliver
    static_cast<Holder<T>*>(holder.get())->subject.OnNext(message);
  }

  template <class T>
  Disposable Receive(Lifetime& lifetime, std::function<void(const T&)> fn) {
    return SubjectOf<T>().Subscribe(lifetime, std::move(fn));
  }

  template <class T>
  size_t SubscriberCount() {
    return SubjectOf<T>().SubscriberCount();
  }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    Subject<const T&> subject;
  };
  template <class T>
  Subject<const T&>& SubjectOf() {
    auto& slot = subjects_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<Holder<T>>();
    return static_cast<Holder<T>*>(slot.get())->subject;
  }
  std::unordered_map<std::type_index, std::shared_ptr<HolderBase>> subjects_;
};

}  // namespace platform
