/*
 * Keeps a tree of UI objects in which parents own their children, and tells the scene about
 * changes that affect which components run. Moves are built from Detach, which hands over
 * ownership, and Adopt, which takes it; changes of activity or scene membership end in
 * Scene::RefreshSubtree. Destroy frees a tree outside the scene at once, but only marks and queues
 * one inside it.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {
// Null while no runtime exists; callers then change their own state and skip the notice.
Scene* CurrentScene() {
  Runtime* rt = Runtime::TryInstance();
  return rt ? &rt->scene() : nullptr;
}
}  // namespace

Component::~Component() = default;

RectTransform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject_ && gameObject_->inScene())
    if (Scene* s = CurrentScene()) s->ComponentEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // As on the phone, an inactive object runs no routines: one started there would never be
  // stopped by a disable.
  if (!live_) {
    Debug::LogError("Routine couldn't be started because " + (gameObject_ ? gameObject_->name() : std::string("?")) +
                    " is inactive");
    return {};
  }
  return runner_.Start(std::move(routine));
}

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

// A vector promises no order when it destroys its elements, hence the popping from the back.
GameObject::~GameObject() {
  // Children go first, then components newest first, mirroring how they were built.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(std::move(name));
  // From here the raw pointer is the only hold on the object: SetParent takes it back into
  // ownership, and Destroy deletes it.
  if (!parent) return go.release();
  return parent->Adopt(std::move(go));
}

GameObject* GameObject::Adopt(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  raw->parent_ = this;
  children_.push_back(std::move(child));
  // An object new to the scene needs its whole subtree flagged. One moved within the scene needs
  // only a refresh, since its new ancestors may differ in being active.
  if (inScene_ && !raw->inScene_)
    raw->SetInScene(true);
  else if (inScene_)
    if (Scene* s = CurrentScene()) s->RefreshSubtree(*raw);
  return raw;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  if (it == siblings.end()) return nullptr;
  // Ownership is moved out before the erase, which would otherwise delete this object. inScene_
  // stays as it was, so Adopt can tell a move within the scene from an entry into it.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_ || newParent == this) return;
  // The scene root never moves, and an object under its own descendant would leave a cycle
  // that no one owns and that every walk up the tree would loop on.
  if (IsSceneRoot()) return;
  for (const GameObject* g = newParent; g; g = g->parent_)
    if (g == this) return;
  // A parentless object is wrapped as its own new owner, so nothing else may hold it in a
  // unique_ptr at this point.
  std::unique_ptr<GameObject> self = parent_ ? Detach() : std::unique_ptr<GameObject>(this);
  if (!newParent) {
    // Leaving the tree: the object is detached and owned by nobody; callers re-parent it.
    if (inScene_) SetInScene(false);
    // Without the release, self would delete this object on return.
    self.release();
    return;
  }
  bool wasInScene = inScene_;
  newParent->Adopt(std::move(self));
  // Adopt covers entering the scene; moving under a parent outside it is covered here.
  if (wasInScene && !newParent->inScene_) SetInScene(false);
}

// The one object in the scene with no parent; the scene owns it.
bool GameObject::IsSceneRoot() const { return inScene_ && !parent_; }

int GameObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  int cur = GetSiblingIndex();
  // The index is the final position, counted with this object taken out: moving a to 2 in a, b, c
  // erases it to b, c and inserts at the end, giving b, c, a. An index of 9 is clamped to 2.
  int target = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  if (cur == target) return;
  auto self = std::move(s[cur]);
  s.erase(s.begin() + cur);
  s.insert(s.begin() + target, std::move(self));
}

void GameObject::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_) return false;
  // A tree outside the scene is never active, whatever its flags say.
  return inScene_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (inScene_)
    if (Scene* s = CurrentScene()) s->RefreshSubtree(*this);
}

void GameObject::SetInScene(bool inScene) {
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->inScene_ = inScene;
    for (auto& c : g->children_) stack.push_back(c.get());
  }
  // Comes after the loop, so the scene sees the new flag on the whole subtree.
  if (Scene* s = CurrentScene()) s->RefreshSubtree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // Set before the scene is told, so the component can already reach its object and transform.
  c->gameObject_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (inScene_)
    if (Scene* s = CurrentScene()) s->ComponentAttached(ref);
}

// Takes the first matching child at each step and never goes back: with two children named
// "Panel", "Panel/Label" fails if only the second has a "Label". An empty path returns this
// object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (!c->destroyPending_ && c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
  std::string p = name_;
  // Stops before the topmost object, so a button under Canvas gives "Canvas/Button" without the
  // root's name.
  for (const GameObject* g = parent_; g && g->parent_; g = g->parent_) p = g->name_ + "/" + p;
  return p;
}

void GameObject::MarkDestroyPending() {
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // Marking descendants too makes Find pass over them and turns a later Destroy on one of them
    // into a no-op.
    g->destroyPending_ = true;
    for (auto& c : g->children_) stack.push_back(c.get());
  }
}

void GameObject::Destroy(GameObject* go) {
  if (!go || go->destroyPending_ || go->IsSceneRoot()) return;
  Scene* s = CurrentScene();
  if (!go->inScene_ || !s) {
    // A detached tree has run no hooks; it can go at once.
    if (go->parent_)
      go->Detach().reset();
    else
      delete go;
    return;
  }
  go->MarkDestroyPending();
  s->QueueDestroy(*go);
}

}  // namespace platform
