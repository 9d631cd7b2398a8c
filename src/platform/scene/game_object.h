#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/rect_transform.h"

namespace platform {

class Scene;

// A node of the retained UI tree. Children are owned by their parent; scene roots by the scene.
// Destroy() is deferred to the end of the frame, so no hook ever runs on freed memory.
class GameObject {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Makes an object under parent (owned by it); with no parent the object is detached until
  // SetParent or the scene adopts it.
  static GameObject* Create(std::string name, GameObject* parent);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  RectTransform& transform() { return transform_; }
  const RectTransform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t i) const { return children_[i].get(); }
  // Moves this object under newParent, after its children. A detached object passes ownership.
  void SetParent(GameObject* newParent);
  // Takes ownership of a detached tree and puts it under this object.
  GameObject* Adopt(std::unique_ptr<GameObject> child);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool inScene() const { return inScene_; }
  bool destroyPending() const { return destroyPending_; }
  // A root object marked so is kept when another scene is loaded (the single instances).
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }

  // The render layer; a number outside 0..kLayerCount-1 is refused and the layer stays.
  int layer() const { return layer_; }
  bool SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) return false;
    layer_ = layer;
    return true;
  }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
      if (!includeInactive && !ch->activeSelf_) continue;
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  size_t componentCount() const { return components_.size(); }
  Component* component(size_t i) const { return components_[i].get(); }

  // A descendant by a path of child names separated by '/'.
  GameObject* Find(std::string_view path) const;
  // The path of names from the scene root down to this object.
  std::string Path() const;

  static void Destroy(GameObject* go);

  std::weak_ptr<const int> AliveToken() const { return alive_; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> c);
  std::unique_ptr<GameObject> Detach();
  void MarkDestroyPending();
  void SetInScene(bool inScene);
  bool IsSceneRoot() const;

  std::string name_;
  bool dontDestroyOnLoad_ = false;
  RectTransform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = kDefaultLayer;
  bool activeSelf_ = true;
  bool inScene_ = false;
  bool destroyPending_ = false;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// A pointer to a GameObject that reads as null once the object is destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* go) : go_(go), alive_(go ? go->AliveToken() : std::weak_ptr<const int>{}) {}
  GameObject* get() const { return alive_.expired() ? nullptr : go_; }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  GameObject* go_ = nullptr;
  std::weak_ptr<const int> alive_;
};

}  // namespace platform
