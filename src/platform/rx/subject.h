#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/disposable.h"
#include "platform/runtime/owner.h"

namespace platform {

// A stream of values pushed by OnNext. Every subscription belongs to a lifetime: it ends when
// that lifetime ends, and its callback runs with the lifetime's owner ambient. A subscriber added
// during a delivery hears from the next value on; one that ends during a delivery hears nothing
// more, not even the value being delivered (its owner may be gone by its turn).
template <class... Args>
class Subject {
 public:
  using Callback = std::function<void(Args...)>;

  Subject() : state_(std::make_shared<State>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  Disposable Subscribe(Lifetime& lifetime, Callback fn) {
    Disposable d = SubscribeUntil(lifetime.Ref(), std::move(fn));
    lifetime.Add(d);
    return d;
  }

  // A subscription ended only by its handle or by its owner lapsing; the caller keeps the handle.
  Disposable SubscribeUntil(OwnerRef owner, Callback fn) {
    uint64_t id = state_->nextId++;
    state_->entries.push_back(Entry{id, std::move(owner), std::make_shared<Callback>(std::move(fn))});
    std::weak_ptr<State> weak = state_;
    return Disposable([weak, id] {
      if (auto s = weak.lock()) {
        for (auto& e : s->entries)
          if (e.id == id) e.fn.reset();
        if (s->delivering == 0) s->Compact();
      }
    });
  }

  void OnNext(Args... args) {
    auto s = state_;
    ++s->delivering;
    const size_t n = s->entries.size();
    for (size_t i = 0; i < n && i < s->entries.size(); ++i) {
      std::shared_ptr<Callback> fn = s->entries[i].fn;
      OwnerRef owner = s->entries[i].owner;
      if (!fn || !owner.Alive()) continue;
      AmbientOwner::Scope scope(owner);
      (*fn)(args...);
    }
    --s->delivering;
    if (s->delivering == 0) s->Compact();
  }

  size_t SubscriberCount() const {
    size_t n = 0;
    for (auto& e : state_->entries)
      if (e.fn && e.owner.Alive()) ++n;
    return n;
  }

 private:
  struct Entry {
    uint64_t id;
    OwnerRef owner;
    std::shared_ptr<Callback> fn;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
    int delivering = 0;
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return !e.fn || !e.owner.Alive(); });
    }
  };
  std::shared_ptr<State> state_;
};

// A value whose changes are published to its subscribers.
template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T v) : value_(std::move(v)) {}

  const T& Value() const { return value_; }
  void SetValue(T v) {
    if (v == value_) return;
    value_ = std::move(v);
    changed_.OnNext(value_);
  }
  void SetValueAndForceNotify(T v) {
    value_ = std::move(v);
    changed_.OnNext(value_);
  }
  // Calls fn now with the current value, then with every change, always with the lifetime's
  // owner ambient.
  Disposable Subscribe(Lifetime& lifetime, std::function<void(const T&)> fn) {
    {
      AmbientOwner::Scope scope(lifetime.Ref());
      fn(value_);
    }
    return changed_.Subscribe(lifetime, std::move(fn));
  }
  Subject<const T&>& Changed() { return changed_; }

 private:
  T value_{};
  Subject<const T&> changed_;
};

}  // namespace platform
