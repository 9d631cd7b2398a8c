#include "platform/scene/scroll/loop_scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/scroll_motion.h"

namespace platform {

namespace {

// A layout pass builds or gives back one cell a step; far more steps than any viewport holds cells
// means a source whose cells keep changing as they are placed.
constexpr int kMaxFillSteps = 20000;
// Rounds of fill and clamp in one pass, and of approach in one frame of ScrollToCell.
constexpr int kMaxRounds = 8;
constexpr int kMaxApproachRounds = 64;
// Closer than this counts as there.
constexpr float kArrived = 0.01f;
using scroll_motion::kMaxOvershoot;
using scroll_motion::kRestingSpeed;
using scroll_motion::OvershootFor;
using scroll_motion::PullFor;

float Usable(float v) { return std::isfinite(v) && v > 0 ? v : 0; }

}  // namespace

void LoopScrollRect::SetSources(OwnerRef owner, LoopScrollPrefabSource* cells, LoopScrollDataSource* data) {
  owner_ = std::move(owner);
  cells_ = cells;
  data_ = data;
}

void LoopScrollRect::SetOuterDragTarget(GameObject* outer) { outer_ = outer; }

template <class F>
void LoopScrollRect::HandOn(F&& deliver) {
  GameObject* outer = outer_.get();
  if (!outer || delivering_) return;
  // Snapshot first: a handler may add components to the object.
  std::vector<OwnerRef> handlers;
  for (size_t i = 0; i < outer->componentCount(); ++i)
    if (Component* c = outer->component(i); c != this && dynamic_cast<DragHandler*>(c)) handlers.push_back(c->Ref());
  delivering_ = true;
  for (const OwnerRef& ref : handlers) {
    auto* handler = dynamic_cast<DragHandler*>(ref.As<Component>());
    if (!handler) continue;
    AmbientOwner::Scope scope(ref);
    deliver(*handler);
  }
  delivering_ = false;
}

void LoopScrollRect::SetContent(GameObject* content) { content_ = content; }

void LoopScrollRect::SetViewport(GameObject* viewport) { viewport_ = viewport; }

GameObject* LoopScrollRect::viewport() const {
  GameObject* vp = viewport_.get();
  return vp ? vp : &gameObject();
}

float LoopScrollRect::ViewExtent() const {
  const Rect r = viewport()->transform().rect();
  return Usable(axis == Axis::Vertical ? r.height : r.width);
}

int LoopScrollRect::LiveCellCount() const { return static_cast<int>(live_.size()); }

GameObject* LoopScrollRect::CellAt(int index) const {
  if (index < itemStart_ || index >= itemEnd_) return nullptr;
  return live_[static_cast<size_t>(index - itemStart_)].object.get();
}

void LoopScrollRect::Awake() { EnsureContent(); }

bool LoopScrollRect::EnsureContent() {
  if (content_) return true;
  GameObject* vp = viewport();
  GameObject* c = vp->Find("Content");
  if (!c) c = GameObject::Create("Content", vp);
  content_ = c;
  return true;
}

LoopScrollRect::Bounds LoopScrollRect::CurrentBounds() const {
  Bounds b;
  if (itemStart_ <= MinIndex()) b.min = 0.f;
  if (itemEnd_ >= totalCount) {
    float max = contentExtent_ - ViewExtent();
    if (b.min) max = std::max(max, *b.min);
    b.max = max;
  }
  return b;
}

void LoopScrollRect::Shift(float by) {
  pos_ += by;
  prevPos_ += by;
}

float LoopScrollRect::Measure(GameObject& go) const {
  const RectTransform& rt = go.transform();
  const float extent = axis == Axis::Vertical ? rt.sizeDelta.y : rt.sizeDelta.x;
  return std::isfinite(extent) ? std::max(extent, kMinCellExtent) : kMinCellExtent;
}

void LoopScrollRect::Place(const Cell& cell) {
  GameObject* go = cell.object.get();
  if (!go) return;
  RectTransform& rt = go->transform();
  if (axis == Axis::Vertical) {
    rt.anchorMin.y = rt.anchorMax.y = 1;
    rt.pivot.y = 1;
    rt.anchoredPosition.y = -cell.start;
  } else {
    rt.anchorMin.x = rt.anchorMax.x = 0;
    rt.pivot.x = 0;
    rt.anchoredPosition.x = cell.start;
  }
}

void LoopScrollRect::Layout() {
  float at = Lead();
  float sum = 0;
  int measured = 0;
  for (Cell& c : live_) {
    if (GameObject* go = c.object.get()) c.extent = Measure(*go);
    c.start = at;
    Place(c);
    at += c.extent + spacing;
    if (c.index >= 0) {
      sum += c.extent + spacing;
      ++measured;
    }
  }
  contentExtent_ = live_.empty() ? Lead() + Trail() : at - spacing + Trail();
  if (measured > 0) {
    averageExtent_ = std::max(sum / static_cast<float>(measured), kMinCellExtent);
    rowsMeasured_ = true;
  }

  RectTransform& rt = content_->transform();
  if (axis == Axis::Vertical) {
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {0, pos_};
    rt.sizeDelta = {0, contentExtent_};
  } else {
    rt.anchorMin = {0, 0};
    rt.anchorMax = {0, 1};
    rt.pivot = {0, 0.5f};
    rt.anchoredPosition = {-pos_, 0};
    rt.sizeDelta = {contentExtent_, 0};
  }
}

void LoopScrollRect::GiveBack(const Cell& cell) {
  GameObject* go = cell.object.get();
  if (!go) return;
  // The header is not the cell source's to take back: it waits hidden in the content.
  if (cell.index < 0) {
    go->SetActive(false);
    return;
  }
  if (LoopScrollPrefabSource* src = cellSource())
    src->ReturnObject(*go);
  else
    go->SetActive(false);
}

void LoopScrollRect::ReturnAll() {
  while (!live_.empty()) {
    Cell c = live_.back();
    live_.pop_back();
    GiveBack(c);
  }
  itemEnd_ = itemStart_;
}

bool LoopScrollRect::Build(int index, bool atFront) {
  GameObject* go = nullptr;
  if (index < 0)
    go = header_.get();
  else if (LoopScrollPrefabSource* src = cellSource())
    go = src->GetObject(index);
  const char* failure = nullptr;
  if (!go) failure = "the cell source gave no object for cell ";
  for (const Cell& c : live_)
    if (go && c.object.get() == go) failure = "the cell source gave an object already shown for cell ";
  if (failure) {
    if (!fillFailed_) Debug::LogError("LoopScrollRect: " + std::string(failure) + std::to_string(index));
    fillFailed_ = true;
    return false;
  }
  if (go->parent() != content_.get()) go->SetParent(content_.get());
  if (!go->activeSelf()) go->SetActive(true);
  if (atFront)
    go->SetAsFirstSibling();
  else
    go->SetAsLastSibling();

  Cell cell{go, index, atFront ? Lead() : NextStart(), 0};
  Place(cell);
  if (index >= 0)
    if (LoopScrollDataSource* data = dataSource()) data->ProvideData(*go, index);
  if (GameObject* still = cell.object.get()) cell.extent = Measure(*still);
  // The first row seen sets the margin of a list given none, so the first fill does not build by a guess.
  if (!rowsMeasured_ && index >= 0) {
    averageExtent_ = std::max(cell.extent + spacing, kMinCellExtent);
    rowsMeasured_ = true;
  }
  if (atFront) {
    live_.push_front(cell);
    itemStart_ = index;
    if (live_.size() == 1) itemEnd_ = index + 1;
  } else {
    live_.push_back(cell);
    itemEnd_ = index + 1;
    if (live_.size() == 1) itemStart_ = index;
  }
  if (index == totalCount - 1) endArrived_ = true;
  return true;
}

void LoopScrollRect::SkipWhileEmpty(float fillStart, float fillEnd) {
  // Nothing is live after a jump: leap over the cells between here and the window by their average
  // extent instead of building each of them once.
  const float step = averageExtent_;
  const float lead = Lead();
  if (fillStart > lead + step && itemEnd_ < totalCount - 1) {
    const float far = std::floor((fillStart - lead) / step);
    const int skip = static_cast<int>(std::min<float>(far, static_cast<float>(totalCount - 1 - itemEnd_)));
    if (skip <= 0) return;
    itemStart_ = itemEnd_ = itemEnd_ + skip;
    Shift(-static_cast<float>(skip) * step);
  } else if (fillEnd < lead && itemStart_ > MinIndex() + 1) {
    const float far = std::ceil((lead - fillEnd) / step);
    const int skip = static_cast<int>(std::min<float>(far, static_cast<float>(itemStart_ - MinIndex() - 1)));
    if (skip <= 0) return;
    itemStart_ = itemEnd_ = itemStart_ - skip;
    Shift(static_cast<float>(skip) * step);
  }
}

bool LoopScrollRect::FillStep() {
  const float margin = additionalSizeToFill ? Usable(*additionalSizeToFill) : averageExtent_;
  const float fillStart = pos_ - margin;
  const float fillEnd = pos_ + ViewExtent() + margin;

  // A cell whose object someone destroyed breaks the run of numbers: build the run again.
  for (const Cell& c : live_)
    if (!c.object) {
      const int from = live_.front().index;
      ReturnAll();
      itemStart_ = itemEnd_ = std::max(from, MinIndex());
      return true;
    }
  // Rows removed from the end.
  if (!live_.empty() && live_.back().index >= totalCount) {
    const Cell c = live_.back();
    live_.pop_back();
    itemEnd_ = c.index;
    GiveBack(c);
    return true;
  }
  // The first and the last cell of the list stay while the list is pulled past its end, so the list
  // keeps hold of that end.
  if (!live_.empty() && live_.back().start >= fillEnd && live_.back().index != MinIndex()) {
    const Cell c = live_.back();
    live_.pop_back();
    itemEnd_ = c.index;
    GiveBack(c);
    return true;
  }
  if (!live_.empty() && live_.front().start + live_.front().extent + spacing <= fillStart &&
      live_.front().index != totalCount - 1) {
    const Cell c = live_.front();
    live_.pop_front();
    itemStart_ = c.index + 1;
    if (live_.empty()) itemEnd_ = itemStart_;
    for (Cell& rest : live_) rest.start -= c.extent + spacing;
    Shift(-(c.extent + spacing));
    GiveBack(c);
    return true;
  }
  if (fillFailed_) return false;
  if (live_.empty()) SkipWhileEmpty(fillStart, fillEnd);

  if (itemEnd_ < totalCount && NextStart() < fillEnd) return Build(itemEnd_, false);
  if (itemStart_ > MinIndex() && Lead() > fillStart) {
    if (!Build(itemStart_ - 1, true)) return false;
    const float by = live_.front().extent + spacing;
    for (size_t i = 1; i < live_.size(); ++i) live_[i].start += by;
    Shift(by);
    return true;
  }
  return false;
}

void LoopScrollRect::FillCells() {
  // Steps keep the cells' starts in step themselves; measuring and placing waits for the end.
  int steps = 0;
  while (FillStep()) {
    if (++steps >= kMaxFillSteps) {
      Debug::LogError("LoopScrollRect: the cells did not settle; layout stopped");
      break;
    }
  }
  Layout();
}

void LoopScrollRect::UpdateCells() {
  const float rowBefore = averageExtent_;
  FillCells();
  // A margin of one row is only known once rows were measured: the first fill guessed it.
  if (!additionalSizeToFill && averageExtent_ != rowBefore) FillCells();
}

void LoopScrollRect::ClampHard() {
  for (int round = 0; round < kMaxRounds; ++round) {
    const Bounds b = CurrentBounds();
    float want = pos_;
    if (b.max && want > *b.max) want = *b.max;
    if (b.min && want < *b.min) want = *b.min;
    if (want == pos_) return;
    pos_ = want;
    UpdateCells();
  }
}

void LoopScrollRect::RunDeferred() {
  if (deferredClear_) {
    deferredClear_ = false;
    deferredRefill_.reset();
    deferredRefresh_ = false;
    ClearCells();
  } else if (deferredRefill_) {
    const int start = *deferredRefill_;
    deferredRefill_.reset();
    deferredRefresh_ = false;
    RefillCells(start);
  } else if (deferredRefresh_) {
    deferredRefresh_ = false;
    RefreshCells();
  }
  if (!endArrived_) return;
  endArrived_ = false;
  // Built and given back again within one pass is no arrival.
  if (totalCount <= 0 || !CellAt(totalCount - 1)) return;
  if (auto report = onEndItem) report();
}

void LoopScrollRect::RefillCells(int startIndex) {
  if (updating_) {
    deferredRefill_ = startIndex;
    return;
  }
  EnsureContent();
  updating_ = true;
  target_.reset();
  velocity_ = 0;
  snapPending_ = false;
  ReturnAll();
  fillFailed_ = false;
  header_ = {};
  if (hasHeader)
    if (LoopScrollPrefabSource* src = cellSource()) header_ = src->GetHeaderObject();
  const int total = std::max(totalCount, 0);
  int start = std::clamp(startIndex, 0, std::max(total - 1, 0));
  if (start == 0) start = MinIndex();
  itemStart_ = itemEnd_ = start;
  pos_ = start > MinIndex() ? Lead() : 0;
  prevPos_ = pos_;
  UpdateCells();
  ClampHard();
  updating_ = false;
  RunDeferred();
}

void LoopScrollRect::RefreshCells() {
  if (updating_) {
    deferredRefresh_ = true;
    return;
  }
  EnsureContent();
  updating_ = true;
  while (!live_.empty() && live_.back().index >= totalCount) {
    const Cell c = live_.back();
    live_.pop_back();
    itemEnd_ = c.index;
    GiveBack(c);
  }
  if (live_.empty() && itemStart_ > std::max(totalCount, 0)) {
    // Every shown row went: show the end of what is left.
    updating_ = false;
    RefillCells(totalCount - 1);
    return;
  }
  for (const Cell& c : live_) {
    GameObject* go = c.object.get();
    if (c.index < 0 || !go) continue;
    if (LoopScrollDataSource* data = dataSource()) data->ProvideData(*go, c.index);
  }
  UpdateCells();
  if (!dragging_) ClampHard();
  updating_ = false;
  RunDeferred();
}

void LoopScrollRect::ClearCells() {
  if (updating_) {
    deferredClear_ = true;
    return;
  }
  target_.reset();
  velocity_ = 0;
  snapPending_ = false;
  ReturnAll();
  header_ = {};
  itemStart_ = itemEnd_ = 0;
  totalCount = 0;
  pos_ = prevPos_ = 0;
  if (EnsureContent()) Layout();
}

void LoopScrollRect::StopMovement() {
  velocity_ = 0;
  target_.reset();
}

void LoopScrollRect::ScrollToCell(int index, float speed) {
  velocity_ = 0;
  snapPending_ = false;
  target_ = ScrollTarget{index, speed, false};
  // Asked from inside a layout, it starts with the next frame.
  if (!(std::isfinite(speed) && speed > 0) && !updating_) StepScroll(0);
}

void LoopScrollRect::StepScroll(float dt) {
  if (!target_ || updating_) return;
  const ScrollTarget t = *target_;
  if (totalCount <= 0) {
    target_.reset();
    return;
  }
  EnsureContent();
  updating_ = true;
  UpdateCells();
  const int cell = std::clamp(t.index, 0, totalCount - 1);
  // The first cell is the top of the list, so the header before it stays in view.
  const int index = cell == 0 && header_ ? -1 : cell;
  const bool atOnce = !(std::isfinite(t.speed) && t.speed > 0);
  float budget = atOnce ? std::numeric_limits<float>::infinity() : t.speed * dt;
  bool arrived = false;
  for (int round = 0; round < kMaxApproachRounds && !arrived; ++round) {
    // Cells not built yet are where their average extent would put them; the guess improves as
    // they come in.
    float goal;
    if (index < itemStart_)
      goal = Lead() - static_cast<float>(itemStart_ - index) * averageExtent_;
    else if (index >= itemEnd_)
      goal = NextStart() + static_cast<float>(index - itemEnd_) * averageExtent_;
    else
      goal = live_[static_cast<size_t>(index - itemStart_)].start;
    const Bounds b = CurrentBounds();
    if (b.max && goal > *b.max) goal = *b.max;
    if (b.min && goal < *b.min) goal = *b.min;
    const float gap = goal - pos_;
    const bool live = index >= itemStart_ && index < itemEnd_;
    if (std::fabs(gap) < kArrived) {
      // Only a goal measured on a live cell (or an end) is the real one.
      if (live || b.min || b.max) {
        pos_ = goal;
        arrived = true;
      }
      break;
    }
    if (budget <= 0) break;
    const float move = std::clamp(gap, -budget, budget);
    budget -= std::fabs(move);
    pos_ += move;
    UpdateCells();
    ClampHard();
  }
  Layout();
  updating_ = false;
  if (arrived) {
    target_.reset();
    if (t.snap) currentTopSnapIndex = cell;
  }
  RunDeferred();
}

std::optional<int> LoopScrollRect::NearestCellToLead() const {
  std::optional<int> best;
  float bestGap = 0;
  for (const Cell& c : live_) {
    if (c.index < 0) continue;
    const float gap = std::fabs(c.start - pos_);
    if (!best || gap < bestGap) {
      best = c.index;
      bestGap = gap;
    }
  }
  return best;
}

void LoopScrollRect::StepRelease(float dt) {
  updating_ = true;
  UpdateCells();
  const Bounds b = CurrentBounds();
  float bound = pos_;
  if (b.max && bound > *b.max) bound = *b.max;
  if (b.min && bound < *b.min) bound = *b.min;
  pullingBack_ = bound != pos_;
  if (bound != pos_) {
    velocity_ = 0;
    // Let go past an end: come back, most of the way within elasticity seconds.
    pos_ = scroll_motion::ElasticReturn(pos_, bound, dt, elasticity);
    UpdateCells();
  } else if (inertia && std::fabs(velocity_) > kRestingSpeed) {
    pos_ += velocity_ * dt;
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
    UpdateCells();
    // A fling stops at an end rather than running past it.
    const Bounds after = CurrentBounds();
    if ((after.max && pos_ > *after.max) || (after.min && pos_ < *after.min)) {
      velocity_ = 0;
      ClampHard();
    }
  } else {
    velocity_ = 0;
    if (snapPending_) {
      snapPending_ = false;
      if (snapToCell)
        if (std::optional<int> nearest = NearestCellToLead()) target_ = ScrollTarget{*nearest, snapSpeed, true};
    }
  }
  updating_ = false;
  RunDeferred();
}

void LoopScrollRect::Update() {
  if (!EnsureContent()) return;
  const float dt = static_cast<float>(Runtime::Instance().time().unscaledDeltaTime);
  if (dragging_) {
    if (dt > 0) {
      const float now = (pos_ - prevPos_) / dt;
      velocity_ = Lerp(velocity_, now, std::min(dt * 10, 1.f));
    }
    prevPos_ = pos_;
    updating_ = true;
    UpdateCells();
    updating_ = false;
    RunDeferred();
    return;
  }
  prevPos_ = pos_;
  if (target_)
    StepScroll(dt);
  else
    StepRelease(dt);
  // Still moving: steps by elapsed time are only right while frames come at the frame rate.
  if (target_ || velocity_ != 0 || pullingBack_) Runtime::Instance().WakeWithin(0);
}

void LoopScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
  target_.reset();
  snapPending_ = false;
}

void LoopScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!isActiveAndEnabled()) return;
  handingOn_ = false;
  if (outer_) {
    const bool acrossIsHorizontal = std::fabs(e.delta.x) > std::fabs(e.delta.y);
    if (acrossIsHorizontal != (axis == Axis::Horizontal)) {
      handingOn_ = true;
      return HandOn([&](DragHandler& h) { h.OnBeginDrag(e); });
    }
  }
  dragging_ = true;
  target_.reset();
  snapPending_ = false;
  velocity_ = 0;
  prevPos_ = pos_;
}

void LoopScrollRect::OnDrag(const PointerEventData& e) {
  if (handingOn_) return HandOn([&](DragHandler& h) { h.OnDrag(e); });
  if (!dragging_ || updating_) return;
  const float d = AxisDelta(e.delta);
  if (!std::isfinite(d) || d == 0) return;
  EnsureContent();
  // Past an end the content follows the finger as on a rubber band: the pull beyond the end maps to
  // an overshoot that nears the viewport's extent but never reaches it. Moving back in is not resisted.
  const Bounds b = CurrentBounds();
  std::optional<float> room;
  if (d < 0 && b.min) room = pos_ - *b.min;
  if (d > 0 && b.max) room = *b.max - pos_;
  float move = d;
  if (room && std::fabs(d) > *room) {
    const float view = std::max(ViewExtent(), kMinCellExtent);
    const float free = std::max(*room, 0.f);
    const float before = std::min(std::max(-*room, 0.f), view * kMaxOvershoot);
    const float pulled = PullFor(before, view) + (std::fabs(d) - free);
    move = std::copysign(free + OvershootFor(pulled, view) - before, d);
  }
  pos_ += move;
  updating_ = true;
  UpdateCells();
  updating_ = false;
  RunDeferred();
}

void LoopScrollRect::OnEndDrag(const PointerEventData& e) {
  if (handingOn_) {
    handingOn_ = false;
    return HandOn([&](DragHandler& h) { h.OnEndDrag(e); });
  }
  if (!dragging_) return;
  dragging_ = false;
  snapPending_ = snapToCell;
  if (auto released = onEndDrag) released();
}

void LoopScrollRect::OnScroll(const PointerEventData& e) {
  if (!isActiveAndEnabled() || updating_) return;
  float turn = e.scrollDelta.y;
  if (axis == Axis::Horizontal && e.scrollDelta.x != 0) turn = e.scrollDelta.x;
  const float d = -turn * scrollSensitivity;
  if (!std::isfinite(d) || d == 0) return;
  EnsureContent();
  target_.reset();
  velocity_ = 0;
  pos_ += d;
  updating_ = true;
  UpdateCells();
  ClampHard();
  updating_ = false;
  RunDeferred();
}

}  // namespace platform
