#include "platform/scene/layout_rebuilder.h"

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

}  // namespace platform
