#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/runtime/disposable.h"

namespace platform {

class Owner;
class Lifetime;

// A weak reference to an owner: its object, its dynamic type and a token that lapses when the
// owner's lifetime ends. A reference to no owner never lapses.
struct OwnerRef {
  Owner* object = nullptr;
  const std::type_info* type = nullptr;
  std::weak_ptr<const int> token;
  // The lifetime the token comes from; valid only while the reference is alive.
  Lifetime* lifetime = nullptr;

  bool IsNone() const { return object == nullptr; }
  bool Alive() const { return object == nullptr || !token.expired(); }
  // The owner itself when it is still alive, else null.
  Owner* Get() const { return Alive() ? object : nullptr; }
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(Get());
  }
};

// A move-free bag of clean-ups that run when the owner ends it (its disposal) or dies.
// Ending starts a fresh incarnation: what was captured before lapses, what comes after is live.
class Lifetime {
 public:
  explicit Lifetime(Owner* owner = nullptr) : owner_(owner), token_(std::make_shared<const int>(0)) {}
  ~Lifetime() { End(); }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  // Handles already ended elsewhere are dropped now and then, so a long-lived owner that keeps
  // subscribing and unsubscribing does not grow.
  void Add(Disposable d) {
    if (handles_.size() >= pruneAt_) {
      std::erase_if(handles_, [](const Disposable& h) { return h.IsDisposed(); });
      pruneAt_ = std::max<size_t>(kFirstPrune, handles_.size() * 2);
    }
    handles_.push_back(std::move(d));
  }
  void Add(std::function<void()> cleanup) { cleanups_.push_back(std::move(cleanup)); }

  // Runs every clean-up, newest first, and lapses every weak handle taken so far.
  void End() {
    token_ = std::make_shared<const int>(0);
    auto handles = std::move(handles_);
    handles_.clear();
    pruneAt_ = kFirstPrune;
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) it->Dispose();
    while (!cleanups_.empty()) {
      auto fn = std::move(cleanups_.back());
      cleanups_.pop_back();
      if (fn) fn();
    }
  }

  std::weak_ptr<const int> Token() const { return token_; }
  Owner* owner() const { return owner_; }
  OwnerRef Ref() const;

 private:
  Owner* owner_;
  std::shared_ptr<const int> token_;
  std::vector<std::function<void()>> cleanups_;
  static constexpr size_t kFirstPrune = 32;
  std::vector<Disposable> handles_;
  size_t pruneAt_ = kFirstPrune;
};

// Anything that owns subscriptions and routines: states, views, the host, services.
class Owner {
 public:
  Owner() : lifetime_(this) {}
  virtual ~Owner();
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  Lifetime& lifetime() { return lifetime_; }
  OwnerRef Ref() { return lifetime_.Ref(); }

 private:
  Lifetime lifetime_;
};

inline OwnerRef Lifetime::Ref() const {
  OwnerRef r;
  r.object = owner_;
  r.type = owner_ ? &typeid(*owner_) : nullptr;
  r.token = token_;
  r.lifetime = const_cast<Lifetime*>(this);
  return r;
}

// The owner on whose behalf the code now running acts. Routines and framework callbacks set it;
// requests and new routines capture it.
class AmbientOwner {
 public:
  static const OwnerRef& Current();

  class Scope {
   public:
    explicit Scope(OwnerRef owner);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    OwnerRef saved_;
  };

  static void Set(OwnerRef owner);
};

// A callback that runs only while its owner is alive, and with that owner ambient.
template <class... Args, class F>
std::function<void(Args...)> BindToOwner(OwnerRef owner, F fn) {
  return [owner = std::move(owner), fn = std::move(fn)](Args... args) {
    if (!owner.Alive()) return;
    AmbientOwner::Scope scope(owner);
    fn(args...);
  };
}

}  // namespace platform
