#pragma once

#include <cstdint>

// What a reader asks of a sheet viewer: raised by its menu, world card, writer line and the view units' block
// overlays, and carried out by the viewer's screen.
enum class eWorldDetailAction : int32_t {
  Report = 0,
  Edit = 1,
  Delete = 2,
  GoToWorld = 3,
  Ask = 4,
  BlockReson = 5,
  Writer = 6,
};
