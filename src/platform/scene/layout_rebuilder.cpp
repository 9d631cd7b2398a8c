#include "platform/scene/layout_rebuilder.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

bool TakesPart(const GameObject& go) { return go.activeSelf() && !go.destroyPending(); }

// Components are read by their own switch: a rebuild may run while a tree is being switched on.
template <class T, class F>
void ForEachEnabled(GameObject& go, F&& fn) {
  for (size_t i = 0; i < go.componentCount(); ++i)
    if (auto* c = dynamic_cast<T*>(go.component(i)); c && c->enabled()) fn(*c);
}

void FitSizes(GameObject& go) {
  for (size_t i = 0; i < go.childCount(); ++i)
    if (TakesPart(*go.child(i))) FitSizes(*go.child(i));
  ForEachEnabled<ContentSizeFitter>(go, [](ContentSizeFitter& f) { f.SetLayout(); });
  ForEachEnabled<AspectRatioFitter>(go, [](AspectRatioFitter& f) { f.SetLayout(); });
}

void PlaceChildren(GameObject& go) {
  ForEachEnabled<LayoutGroup>(go, [](LayoutGroup& g) { g.SetLayout(); });
  for (size_t i = 0; i < go.childCount(); ++i)
    if (TakesPart(*go.child(i))) PlaceChildren(*go.child(i));
}

// The layouts marked since the frame began; a part of the runtime, so that every runtime has its own.
class MarkedLayouts {
 public:
  explicit MarkedLayouts(Runtime&) {}
  std::vector<ObjectRef> roots;
};

// Whether the object arranges or sizes by its children, so that a change of a child's size changes it too.
bool LaysOutChildren(GameObject& go) {
  for (size_t i = 0; i < go.componentCount(); ++i) {
    Component* c = go.component(i);
    if ((dynamic_cast<LayoutGroup*>(c) || dynamic_cast<ContentSizeFitter*>(c)) && c->enabled()) return true;
  }
  return false;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rt) {
  GameObject& go = rt.gameObject();
  if (!go.activeInHierarchy()) return;
  FitSizes(go);
  PlaceChildren(go);
}

void LayoutRebuilder::ForceUpdateCanvases() {
  ForceRebuildLayoutImmediate(Runtime::Instance().scene().root().transform());
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rt) {
  GameObject* root = &rt.gameObject();
  if (!root->activeInHierarchy() || root->destroyPending()) return;
  for (GameObject* p = root->parent(); p && LaysOutChildren(*p); p = p->parent()) root = p;
  Runtime& runtime = Runtime::Instance();
  std::vector<ObjectRef>& roots = runtime.Part<MarkedLayouts>().roots;
  // The rows of one list, marked one after another, queue their list once.
  if (!roots.empty() && roots.back().get() == root) return;
  roots.emplace_back(root);
  runtime.WakeWithin(0);
}

void LayoutRebuilder::RebuildMarkedLayouts() {
  std::vector<ObjectRef> marked = std::exchange(Runtime::Instance().Part<MarkedLayouts>().roots, {});
  if (marked.empty()) return;
  std::unordered_set<const GameObject*> markedSet;
  std::vector<GameObject*> roots;
  for (const ObjectRef& ref : marked)
    if (GameObject* go = ref.get(); go && markedSet.insert(go).second) roots.push_back(go);
  for (GameObject* go : roots) {
    // A root under another marked root is rebuilt with it.
    bool under = false;
    for (const GameObject* p = go->parent(); p && !under; p = p->parent()) under = markedSet.contains(p);
    if (!under) ForceRebuildLayoutImmediate(go->transform());
  }
}

size_t LayoutRebuilder::MarkedLayoutCount() { return Runtime::Instance().Part<MarkedLayouts>().roots.size(); }

}  // namespace platform
