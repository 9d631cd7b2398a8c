#pragma once

#include <cstdint>

// The widget editor's tab that offers a catalogue row.
enum class eWidgetCategory : int32_t {
  None = 0,
  Bg = 1,
  Text = 2,
  Image = 3,
  Vote = 4,
  Date = 5,
  Theme = 6,
  Package = 7,
};
