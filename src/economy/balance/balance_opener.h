#pragma once

#include <memory>

#include "app/controls/tap_latch.h"

class IWorldRouting;

namespace GameState {

// How the My tab opens the writer's balance: a guest signs in first, a reader is offered writer registration,
// a writer's balance is asked and the balance screen opens with it. A tap while that request is out asks nothing.
class BalanceOpener {
 public:
  void Open(IWorldRouting& world);

 private:
  UI::TapLatch latch_;
};

}  // namespace GameState
