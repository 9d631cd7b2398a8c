#include "platform/scene/layout_utility.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/widgets.h"

namespace platform {

namespace {

// Layout may run while a tree is being switched on, before its components' enable hooks have run, so it reads
// the components' own switches.
template <class T>
const T* EnabledComponent(const GameObject& go) {
  for (size_t i = 0; i < go.componentCount(); ++i)
    if (auto* c = dynamic_cast<const T*>(go.component(i)); c && c->enabled()) return c;
  return nullptr;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, RectTransform::Axis axis) {
  const LayoutElement* e = EnabledComponent<LayoutElement>(rt.gameObject());
  if (!e) return 0;
  const float min = axis == RectTransform::Axis::Horizontal ? e->minWidth : e->minHeight;
  return min >= 0 ? min : 0;  // NaN too is no minimum
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, RectTransform::Axis axis) {
  const bool horizontal = axis == RectTransform::Axis::Horizontal;
  const GameObject& go = rt.gameObject();
  float preferred = -1;
  if (const LayoutElement* e = EnabledComponent<LayoutElement>(go))
    preferred = horizontal ? e->preferredWidth : e->preferredHeight;
  // A size that is no number counts as not set. A label prefers its text's size.
  if (!(preferred >= 0))
    if (const Text* label = EnabledComponent<Text>(go)) {
      const text::TextSize size = label->preferredSize();
      preferred = horizontal ? size.width : size.height;
    }
  if (!(preferred >= 0))
    if (const LayoutGroup* g = EnabledComponent<LayoutGroup>(go)) {
      const Vector2 size = g->PreferredSize();
      preferred = horizontal ? size.x : size.y;
    }
  if (!(preferred >= 0)) preferred = horizontal ? rt.rect().width : rt.rect().height;
  return std::max(preferred, GetMinSize(rt, axis));
}

bool LayoutUtility::IsIgnored(const GameObject& go) {
  if (!go.activeSelf() || go.destroyPending()) return true;
  const LayoutElement* e = EnabledComponent<LayoutElement>(go);
  return e && e->ignoreLayout;
}

}  // namespace platform
