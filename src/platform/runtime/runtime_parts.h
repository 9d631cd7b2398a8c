#pragma once

#include <utility>
#include <vector>

namespace platform {

// What the layers above the runtime keep per runtime (the scene and its input, the device, the web views),
// without the runtime knowing them: a part is made on first use and destroyed newest first.
class RuntimeParts {
 public:
  RuntimeParts() = default;
  ~RuntimeParts() { Clear(); }
  RuntimeParts(const RuntimeParts&) = delete;
  RuntimeParts& operator=(const RuntimeParts&) = delete;

  // The part of type T, made from args on first use. A part that asks for another in its constructor
  // gets it made first, so that one is destroyed after it.
  template <class T, class... Args>
  T& Get(Args&&... args) {
    if (T* found = Find<T>()) return *found;
    T* made = new T(std::forward<Args>(args)...);
    parts_.push_back({Key<T>(), made, [](void* p) { delete static_cast<T*>(p); }});
    return *made;
  }

  template <class T>
  T* Find() const {
    for (const Part& p : parts_)
      if (p.key == Key<T>()) return static_cast<T*>(p.object);
    return nullptr;
  }

  // Destroys the parts, newest first. A part stays findable while it is being destroyed, as an owned
  // member would be.
  void Clear() {
    while (!parts_.empty()) {
      const Part last = parts_.back();
      last.destroy(last.object);
      std::erase_if(parts_, [&](const Part& p) { return p.object == last.object; });
    }
  }

 private:
  struct Part {
    const void* key;
    void* object;
    void (*destroy)(void*);
  };
  // One address per type names it.
  template <class T>
  static const void* Key() {
    static const char key = 0;
    return &key;
  }

  std::vector<Part> parts_;
};

}  // namespace platform
