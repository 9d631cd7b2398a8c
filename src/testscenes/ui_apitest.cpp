/*
 * Lets a row be dragged over fixed slots and swaps rows between slots as it passes them. A
 * handle's true lifts its row out to the list, Update then moves it with the pointer, and false
 * drops it into the slot held at that moment. Slots keep their order for good; a swap exchanges
 * only the row pointers, and the drag goes on under the other slot.
 */
#include "testscenes/ui_apitest.h"

#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "testscenes/ui_apitest_area.h"
#include "testscenes/ui_apitest_unit.h"

namespace Test {

namespace {

bool Overlaps(const platform::Rect& a, const platform::Rect& b) {
  // The comparisons are strict: spans 0 to 100 and 100 to 200 only touch and do not overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Moves rt so that its centre's y in canvas coordinates is y.
void MoveCentreYTo(platform::RectTransform& rt, float y) {
  platform::Vector3 p = rt.localPosition();
  p.y += y - rt.worldRect().center().y;
  rt.SetLocalPosition(p);
}

void ResetUnder(platform::RectTransform& move, UI_APITest_Unit& slot) {
  move.gameObject().SetParent(&slot.gameObject());
  move.SetLocalPosition({0, 0, 0});
}

}  // namespace

void UI_APITest::Init(StateAPITest* owner) {
  state = owner;
  ActiveEvt();
  isInitialized_ = true;
}

void UI_APITest::ActiveEvt() {
  // Old subscriptions go first; otherwise a handle would report twice, once for a slot it has
  // left.
  for (platform::Disposable& d : disposables) d.Dispose();
  disposables.clear();
  for (UI_APITest_Unit* u : units) {
    if (!u || !u->area) continue;
    disposables.push_back(
        u->area->StatusAsObservable().Subscribe(lifetime(), [this, u](bool isDragging) { OnStatus(u, isDragging); }));
  }
}

void UI_APITest::OnStatus(UI_APITest_Unit* target, bool isDragging) {
  if (isDragging) {
    unit = target;
    isAttached = true;
    // Lifted out of its slot where it stands, so that it can pass over the others.
    const float y = unit->move->worldRect().center().y;
    unit->move->gameObject().SetParent(&gameObject());
    MoveCentreYTo(*unit->move, y);
    const platform::Vector2 pointer = unit->area->pointerPosition();
    const platform::Vector2 at = unit->area->transform().worldRect().center();
    // Where the handle was grabbed, measured from its centre, so the row does not jump to the
    // pointer.
    def = {pointer.x - at.x, pointer.y - at.y, 0};
    return;
  }
  if (unit && unit->move) ResetUnder(*unit->move, *unit);
  unit = nullptr;
  isAttached = false;
}

void UI_APITest::Update() {
  if (!isInitialized_ || !isAttached || !unit || !unit->move || !unit->area) return;
  // The row stays in its column and follows the finger up and down, keeping where it was grabbed.
  const float areaY = unit->area->transform().worldRect().center().y;
  const float moveY = unit->move->worldRect().center().y;
  // With the row's centre at 0, the handle's at 10 and a grab at 20, def.y is 10; a pointer at 70
  // puts the row at 70 - 10 - 10 = 50.
  MoveCentreYTo(*unit->move, unit->area->pointerPosition().y - def.y - (areaY - moveY));
  SwapWithPassedNeighbour();
}

void UI_APITest::SwapWithPassedNeighbour() {
  const platform::Rect dragged = unit->move->worldRect();
  const float draggedY = dragged.center().y;
  for (UI_APITest_Unit* other : units) {
    if (!other || other == unit || !other->move) continue;
    const platform::Rect slot = other->transform().worldRect();
    if (!Overlaps(dragged, slot)) continue;
    const float otherY = slot.center().y;
    // Lower orders lie higher up, so they are passed upwards: from order 2, a row at y 50 has
    // passed order 1 at y 0 but not order 0 at y 100.
    const bool passed = other->order < unit->order ? draggedY > otherY : draggedY < otherY;
    if (!passed) continue;
    // Must come before the swaps: the neighbour's row goes into the slot the dragged row is
    // leaving.
    ResetUnder(*other->move, *unit);
    std::swap(unit->area, other->area);
    std::swap(unit->move, other->move);
    std::swap(unit->cachedRectTransform, other->cachedRectTransform);
    unit = other;
    // Each subscription captured its slot, so without this the next drag of a swapped handle would
    // lift the wrong row.
    ActiveEvt();
    return;
  }
}

}  // namespace Test
