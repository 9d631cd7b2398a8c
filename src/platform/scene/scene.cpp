#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/canvas_group_interaction.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/widgets.h"

namespace platform {

Scene::Scene() : root_(std::make_unique<GameObject>("SceneRoot")), pointers_(std::make_unique<PointerInput>(*this)) {
  root_->inScene_ = true;
  root_->transform().anchoredPosition = {0, 0};
  root_->transform().sizeDelta = {0, 0};
  root_->transform().pivot = {0, 0};
}

Scene::~Scene() { Clear(); }

void Scene::Clear() {
  // Destroy children one by one so every hook still sees a whole tree.
  while (root_->childCount() > 0) DestroyNow(*root_->child(root_->childCount() - 1));
  pendingDestroy_.clear();
  // The root's own components stay in play, so their slots must stay right.
  CompactUpdatables();
}

void Scene::CompactUpdatables() {
  if (!updatablesDirty_) return;
  updatablesDirty_ = false;
  std::erase(updatables_, nullptr);
  for (size_t i = 0; i < updatables_.size(); ++i) updatables_[i]->updateSlot_ = static_cast<int>(i);
  std::erase(steppers_, nullptr);
  for (size_t i = 0; i < steppers_.size(); ++i) steppers_[i]->stepSlot_ = static_cast<int>(i);
}

void Scene::Register(Component& c) {
  if (c.updateSlot_ >= 0) return;
  c.updateSlot_ = static_cast<int>(updatables_.size());
  updatables_.push_back(&c);
  // One that has shown it steps nothing is not walked again; a new one is walked at least once, for its Start.
  if (c.still_ != Component::kStill) {
    c.stepSlot_ = static_cast<int>(steppers_.size());
    steppers_.push_back(&c);
  }
  // Its first step comes with the next frame, which a sleeping frame loop must not put off.
  if (Runtime* runtime = Runtime::TryInstance()) runtime->WakeWithin(0);
}

void Scene::Unregister(Component& c) {
  if (c.updateSlot_ < 0) return;
  updatables_[c.updateSlot_] = nullptr;
  c.updateSlot_ = -1;
  StopStepping(c);
  updatablesDirty_ = true;
}

void Scene::StopStepping(Component& c) {
  if (c.stepSlot_ < 0) return;
  steppers_[c.stepSlot_] = nullptr;
  c.stepSlot_ = -1;
  updatablesDirty_ = true;
}

void Scene::RefreshComponent(Component& c, bool objectActive) {
  if (objectActive && !c.awoken_) {
    c.awoken_ = true;
    AmbientOwner::Scope scope(c.Ref());
    c.Awake();
  }
  // Awake may have changed the object or the component; read the wish again.
  bool want = c.gameObject_->activeInHierarchy() && c.enabled_ && !c.gameObject_->destroyPending_;
  if (want && !c.live_) {
    c.live_ = true;
    Register(c);
    AmbientOwner::Scope scope(c.Ref());
    c.OnEnable();
  } else if (!want && c.live_) {
    c.live_ = false;
    Unregister(c);
    c.runner_.StopAll();
    AmbientOwner::Scope scope(c.Ref());
    c.OnDisable();
  }
}

void Scene::AwakenSubtree(GameObject& go) {
  if (!go.activeInHierarchy()) return;
  std::vector<Component*> comps;
  for (auto& c : go.components_)
    if (!c->awoken_) comps.push_back(c.get());
  for (Component* c : comps) {
    // An earlier Awake may have deactivated the object. Components are never removed, so the
    // snapshot stays valid.
    if (c->awoken_ || !go.activeInHierarchy()) continue;
    c->awoken_ = true;
    AmbientOwner::Scope scope(c->Ref());
    c->Awake();
  }
  std::vector<ObjectRef> kids;
  kids.reserve(go.children_.size());
  for (auto& ch : go.children_) kids.emplace_back(ch.get());
  for (auto& k : kids) {
    GameObject* ch = k.get();
    if (ch && ch->parent_ == &go) AwakenSubtree(*ch);
  }
}

void Scene::RefreshSubtree(GameObject& go) {
  // Every object that comes into play wakes before any of them is enabled, so an OnEnable can
  // rely on what the Awake of anything else in the tree set up.
  AwakenSubtree(go);
  EnableSubtree(go);
}

void Scene::EnableSubtree(GameObject& go) {
  bool active = go.activeInHierarchy();
  // Components of an object first, then its children in sibling order; a snapshot guards against
  // hooks that move or add objects.
  std::vector<Component*> comps;
  comps.reserve(go.components_.size());
  for (auto& c : go.components_) comps.push_back(c.get());
  for (Component* c : comps) RefreshComponent(*c, active && go.activeInHierarchy());
  std::vector<ObjectRef> kids;
  kids.reserve(go.children_.size());
  for (auto& ch : go.children_) kids.emplace_back(ch.get());
  for (auto& k : kids) {
    GameObject* ch = k.get();
    if (ch && ch->parent_ == &go) EnableSubtree(*ch);
  }
}

void Scene::ComponentAttached(Component& c) { RefreshComponent(c, c.gameObject_->activeInHierarchy()); }

void Scene::ComponentEnabledChanged(Component& c) { RefreshComponent(c, c.gameObject_->activeInHierarchy()); }

void Scene::Update() {
  const size_t n = steppers_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = steppers_[i];
    if (!c || !c->live_) continue;
    AmbientOwner::Scope scope(c->Ref());
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      if (steppers_[i] != c || !c->live_) continue;
    }
    if (c->still_ & Component::kStillUpdate) continue;
    c->Update();
  }
  CompactUpdatables();
}

void Scene::LateUpdate() {
  const size_t n = steppers_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = steppers_[i];
    if (!c || !c->live_ || !c->started_) continue;
    if (!(c->still_ & Component::kStillLateUpdate)) {
      AmbientOwner::Scope scope(c->Ref());
      c->LateUpdate();
    }
    // Both hooks have run once by now: one that steps nothing in either leaves the walks.
    if (steppers_[i] == c && c->still_ == Component::kStill) StopStepping(*c);
  }
  CompactUpdatables();
}

void Scene::QueueDestroy(GameObject& go) { pendingDestroy_.emplace_back(&go); }

void Scene::CallDestroyHooks(GameObject& go) {
  // Disable what is live, then tell every awoken component it is going, children first.
  RefreshSubtree(go);
  for (size_t i = 0; i < go.children_.size(); ++i) CallDestroyHooks(*go.children_[i]);
  // By index: an OnDestroy may add components or children to the object that is going.
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component* c = go.components_[i].get();
    if (c->updateSlot_ >= 0) Unregister(*c);
    c->runner_.StopAll();
    if (c->awoken_) {
      AmbientOwner::Scope scope(c->Ref());
      c->OnDestroy();
    }
  }
}

void Scene::DestroyNow(GameObject& go) {
  go.MarkDestroyPending();
  CallDestroyHooks(go);
  std::unique_ptr<GameObject> owned = go.Detach();
  owned.reset();
}

void Scene::EndOfFrame() {
  onDrawCameras_.OnNext();
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    // Only the topmost pending objects are destroyed; their subtrees go with them.
    std::vector<GameObject*> tops;
    for (auto& ref : batch) {
      GameObject* g = ref.get();
      if (!g) continue;
      bool ancestorPending = false;
      for (GameObject* p = g->parent_; p; p = p->parent_)
        if (p->destroyPending_) ancestorPending = true;
      if (!ancestorPending && std::find(tops.begin(), tops.end(), g) == tops.end()) tops.push_back(g);
    }
    std::vector<ObjectRef> refs(tops.begin(), tops.end());
    for (auto& r : refs)
      if (GameObject* g = r.get()) DestroyNow(*g);
  }
  CompactUpdatables();
}

void Scene::BroadcastFocus(bool focus) {
  std::vector<Component*> live;
  for (Component* c : updatables_)
    if (c && c->live_) live.push_back(c);
  std::vector<OwnerRef> refs;
  for (Component* c : live) refs.push_back(c->Ref());
  for (size_t i = 0; i < live.size(); ++i) {
    if (!refs[i].Alive() || !live[i]->live_) continue;
    AmbientOwner::Scope scope(refs[i]);
    live[i]->OnApplicationFocus(focus);
  }
}

namespace {

// A live canvas group on the object with the given setting off, e.g. one that lets touches through.
bool GroupTurnsOff(const GameObject& g, bool CanvasGroup::*setting) {
  for (size_t i = 0; i < g.componentCount(); ++i) {
    auto* group = dynamic_cast<const CanvasGroup*>(g.component(i));
    if (group && group->isActiveAndEnabled() && !(group->*setting)) return true;
  }
  return false;
}

}  // namespace

bool InteractionTurnedOffByGroups(const GameObject& object) {
  for (const GameObject* a = &object; a; a = a->parent())
    if (GroupTurnsOff(*a, &CanvasGroup::interactable)) return true;
  return false;
}

GameObject* Scene::HitTest(Vector2 point) {
  GameObject* top = nullptr;
  // Pre-order in sibling order is drawing order: later objects cover earlier ones.
  std::function<void(GameObject&)> visit = [&](GameObject& g) {
    if (!g.activeSelf_ || g.destroyPending_) return;
    // A group that does not block raycasts lets touches through its whole subtree.
    if (GroupTurnsOff(g, &CanvasGroup::blocksRaycasts)) return;
    for (auto& c : g.components_) {
      auto* target = dynamic_cast<RaycastTarget*>(c.get());
      if (target && c->live_ && target->CatchesRaycast() && g.transform().worldRect().Contains(point)) {
        top = &g;
        break;
      }
    }
    for (auto& ch : g.children_) visit(*ch);
  };
  visit(*root_);
  return top;
}

TapResult Scene::Tap(GameObject* target) {
  if (!target) return TapResult::Inactive;
  return ClickAt(target, target->transform().worldRect().center());
}

TapResult Scene::ClickAt(GameObject* target, Vector2 point) {
  if (!target || !target->activeInHierarchy() || target->destroyPending_) return TapResult::Inactive;
  GameObject* hit = HitTest(point);
  eventSystem_.InjectTouch(hit);
  if (!hit) return TapResult::NoHandler;
  for (GameObject* g = hit; g; g = g->parent_) {
    for (auto& c : g->components_) {
      auto* handler = dynamic_cast<PointerClickHandler*>(c.get());
      if (!handler || !c->live_) continue;
      if (g != target) return TapResult::Blocked;
      if (!handler->Interactable()) return TapResult::NoHandler;
      if (InteractionTurnedOffByGroups(*g)) return TapResult::NoHandler;
      AmbientOwner::Scope scope(c->Ref());
      handler->OnPointerClick();
      return TapResult::Clicked;
    }
    if (g == target) break;
  }
  return hit == target ||
                 [&] {
                   for (GameObject* g = hit; g; g = g->parent_)
                     if (g == target) return true;
                   return false;
                 }()
             ? TapResult::NoHandler
             : TapResult::Blocked;
}

}  // namespace platform
