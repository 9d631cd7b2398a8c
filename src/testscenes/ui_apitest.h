#pragma once

#include <vector>

#include "app/views/ui_base.h"
#include "platform/runtime/disposable.h"
#include "platform/scene/math.h"

namespace platform {
class Canvas;
class ScrollRect;
}  // namespace platform

namespace Test {

class StateAPITest;
class UI_APITest_Unit;

// The drag-to-reorder test view: a row dragged by its handle follows the finger up and down, and trades places
// with a neighbour it passes. Inert until Init.
class UI_APITest : public UI::Base {
 public:
  StateAPITest* state = nullptr;
  platform::Canvas* canvas = nullptr;
  platform::ScrollRect* scrl = nullptr;
  std::vector<UI_APITest_Unit*> units;
  bool isAttached = false;
  UI_APITest_Unit* unit = nullptr;
  platform::Vector3 def;

  void Init(StateAPITest* owner);
  // Subscribes every unit's handle; again after each swap, since handles change units.
  void ActiveEvt();
  void ScrollToTop() override {}

 private:
  void Update() override;
  void OnStatus(UI_APITest_Unit* target, bool isDragging);
  // Trades the dragged row with the first unit it overlaps on the side its order says; at most one a frame.
  void SwapWithPassedNeighbour();

  bool isInitialized_ = false;
  std::vector<platform::Disposable> disposables;
};

}  // namespace Test
