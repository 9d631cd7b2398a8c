#pragma once

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

// What every single instance does when the app quits.
class ApplicationQuitListener {
 public:
  virtual ~ApplicationQuitListener() = default;
  virtual void OnApplicationQuit() = 0;
};

namespace singleton_detail {

// Calls fn for every component of type C on a live object of the running scene, in tree order.
template <class C, class F>
void ForEachLive(platform::GameObject& go, F& fn) {
  if (go.destroyPending() || !go.activeSelf()) return;
  for (size_t i = 0; i < go.componentCount(); ++i)
    if (auto* c = dynamic_cast<C*>(go.component(i))) fn(*c);
  for (size_t i = 0; i < go.childCount(); ++i) ForEachLive<C>(*go.child(i), fn);
}

// "AssetManager", "ZRPool::ObjectPoolMgr": the type's full name as written in code.
inline std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace singleton_detail

// Tells every single instance in the running scene that the app is quitting; from then on none is made anew.
inline void BroadcastApplicationQuit() {
  platform::Runtime* runtime = platform::Runtime::TryInstance();
  if (!runtime) return;
  std::vector<ApplicationQuitListener*> listeners;
  auto collect = [&](ApplicationQuitListener& l) { listeners.push_back(&l); };
  singleton_detail::ForEachLive<ApplicationQuitListener>(runtime->scene().root(), collect);
  for (ApplicationQuitListener* l : listeners) l->OnApplicationQuit();
}

// The one instance of a service component T (T derives from SingletonBase<T>). It is made on first use, on
// an object "(singleton) " + T's name directly under the scene root: the runtime owns it, and since nothing
// but the runtime's end clears the root, it outlives every screen and restart. An instance placed in the
// scene by other code is found and used instead.
//
// The per-type lock lets a caller on another thread take an instance that exists; the scene itself is
// main-thread only, so the first use belongs on the main thread.
template <class T>
class SingletonBase : public platform::Component, public ApplicationQuitListener {
 public:
  // T, or null once the app is quitting or when no runtime runs.
  static T* Instance() {
    Shared& s = shared();
    if (s.quitting.load()) return nullptr;
    std::lock_guard lock(s.lock);
    if (Live(s)) return s.instance;
    platform::Runtime* runtime = platform::Runtime::TryInstance();
    if (!runtime) return nullptr;

    std::vector<T*> found;
    auto collect = [&](T& t) { found.push_back(&t); };
    singleton_detail::ForEachLive<T>(runtime->scene().root(), collect);
    if (found.size() > 1)
      Debug::LogError(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
          "scene might fix it.");
    if (!found.empty()) {
      Hold(s, found.front());
      return s.instance;
    }
    auto* go =
        platform::GameObject::Create("(singleton) " + singleton_detail::TypeName(typeid(T)), &runtime->scene().root());
    // The instance outlives the scene that first asked for it: a restart reloads the scene, not the services.
    go->SetDontDestroyOnLoad(true);
    Hold(s, go->AddComponent<T>());
    return s.instance;
  }

  static bool HasInstance() {
    Shared& s = shared();
    std::lock_guard lock(s.lock);
    return Live(s);
  }

  static bool IsAlive() { return HasInstance() && !shared().quitting.load(); }

  void OnApplicationQuit() override { shared().quitting.store(true); }

 private:
  struct Shared {
    std::recursive_mutex lock;
    T* instance = nullptr;
    platform::ObjectRef object;
    std::atomic<bool> quitting{false};
  };
  static Shared& shared() {
    static Shared s;
    return s;
  }
  // An instance whose object was destroyed (or whose runtime ended) is gone.
  static bool Live(const Shared& s) {
    platform::GameObject* go = s.object.get();
    return s.instance && go && !go->destroyPending();
  }
  static void Hold(Shared& s, T* t) {
    s.instance = t;
    s.object = platform::ObjectRef(&t->gameObject());
  }
};
