#include "app/lists/page_snap_scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"

using platform::GameObject;

namespace {

// Closer than this (canvas units) the glide lands exactly.
constexpr float kArriveDistance = 0.5f;

}  // namespace

PageSnapScrollRect::PageSnapScrollRect() {
  horizontal = true;
  vertical = false;
  // The glide replaces coasting.
  inertia = false;
}

int PageSnapScrollRect::pageCount() const {
  GameObject* c = content();
  if (!c) return 0;
  int n = 0;
  for (size_t i = 0; i < c->childCount(); ++i)
    if (c->child(i)->activeSelf()) ++n;
  return n;
}

GameObject* PageSnapScrollRect::Page(int index) const {
  GameObject* c = content();
  if (!c || index < 0) return nullptr;
  for (size_t i = 0; i < c->childCount(); ++i)
    if (c->child(i)->activeSelf() && index-- == 0) return c->child(i);
  return nullptr;
}

float PageSnapScrollRect::OffsetTo(const GameObject& page) const {
  return viewport()->transform().worldRect().center().x - page.transform().worldRect().center().x;
}

int PageSnapScrollRect::ClosestIndex() const {
  GameObject* c = content();
  if (!c) return -1;
  int nearest = -1;
  float best = std::numeric_limits<float>::infinity();
  // One pass over the shown children, which are the pages in order.
  int index = 0;
  for (size_t i = 0; i < c->childCount(); ++i) {
    const GameObject* page = c->child(i);
    if (!page->activeSelf()) continue;
    const float d = std::abs(OffsetTo(*page));
    if (d < best) {
      best = d;
      nearest = index;
    }
    ++index;
  }
  return nearest;
}

void PageSnapScrollRect::StartChange() {
  if (changing_) return;
  changing_ = true;
  onChangeStarted_.OnNext();
}

void PageSnapScrollRect::EndChange(int index) {
  current_ = index;
  target_ = -1;
  changing_ = false;
  // Last: a listener may end this list.
  onChangeEnded_.OnNext(index);
}

void PageSnapScrollRect::SnapTo(int index) {
  const int n = pageCount();
  if (n == 0) return;
  StartChange();
  target_ = std::clamp(index, 0, n - 1);
}

void PageSnapScrollRect::NextItem() { SnapTo(ClosestIndex() + 1); }

void PageSnapScrollRect::GoToStartItem() { SnapTo(startItem); }

bool PageSnapScrollRect::usable() const { return isActiveAndEnabled() && pageCount() > 0; }

void PageSnapScrollRect::SetItems(const std::vector<GameObject*>& items) {
  GameObject* c = content();
  if (!c) return;
  for (GameObject* item : items) {
    if (!item) continue;
    item->SetParent(c);
    item->SetAsLastSibling();
  }
  const platform::Vector2 size = viewport()->transform().rect().size();
  // The shown children are the pages, in one pass over them.
  int n = 0;
  for (size_t i = 0; i < c->childCount(); ++i) {
    GameObject* page = c->child(i);
    if (!page->activeSelf()) continue;
    platform::RectTransform& rt = page->transform();
    rt.anchorMin = rt.anchorMax = {0, 0.5f};
    rt.pivot = {0, 0.5f};
    rt.anchoredPosition = {static_cast<float>(n) * size.x, 0};
    rt.sizeDelta = size;
    ++n;
  }
  c->transform().sizeDelta.x = static_cast<float>(n) * size.x;
  target_ = -1;
  changing_ = false;
  StopMovement();
  current_ = n > 0 ? std::clamp(startItem, 0, n - 1) : 0;
  if (GameObject* rest = Page(current_)) {
    platform::Vector2 position = c->transform().anchoredPosition;
    position.x += OffsetTo(*rest);
    SetContentAnchoredPosition(position);
  }
}

void PageSnapScrollRect::OnBeginDrag(const platform::PointerEventData& e) {
  CustomScrollRect::OnBeginDrag(e);
  // A drag the area does not take (switched off, no content) changes nothing.
  if (!dragging()) return;
  target_ = -1;
  StartChange();
}

void PageSnapScrollRect::OnEndDrag(const platform::PointerEventData& e) {
  const bool wasDragging = dragging();
  CustomScrollRect::OnEndDrag(e);
  if (!wasDragging) return;
  target_ = ClosestIndex();
  // Without pages there is nowhere to rest: the change ends where the drag left the content.
  if (target_ < 0 && changing_) EndChange(current_);
}

void PageSnapScrollRect::OnEnable() {
  CustomScrollRect::OnEnable();
  BindToEnclosingList();
}

void PageSnapScrollRect::BindToEnclosingList() {
  for (GameObject* up = gameObject().parent(); up; up = up->parent())
    if (auto* outer = up->GetComponent<CustomScrollRect>()) {
      SetParentScrollRect(outer);
      return;
    }
}

void PageSnapScrollRect::LateUpdate() {
  if (target_ >= 0 && !dragging()) Glide();
  // Still gliding to a page: its steps are only right while frames come at the frame rate.
  if (target_ >= 0 && !dragging()) platform::Runtime::Instance().WakeWithin(0);
  CustomScrollRect::LateUpdate();
}

void PageSnapScrollRect::Glide() {
  // Pages may have gone since the glide began.
  target_ = std::min(target_, pageCount() - 1);
  GameObject* page = Page(target_);
  GameObject* c = content();
  if (!page || !c) {
    EndChange(current_);
    return;
  }
  const float dt = static_cast<float>(platform::Runtime::Instance().time().unscaledDeltaTime);
  const float offset = OffsetTo(*page);
  platform::Vector2 position = c->transform().anchoredPosition;
  const float step = offset * std::min(1.f, snapSpeed * dt);
  const bool arrived = std::abs(offset - step) < kArriveDistance;
  position.x += arrived ? offset : step;
  SetContentAnchoredPosition(position);
  StopMovement();
  if (arrived) EndChange(target_);
}
