#pragma once

#include <cstdint>

// The kind of a widget catalogue row. Only Icon to Visit_Total stand on a page's grid; the rest style the page's
// background and its theme.
enum class eWidgetType : int32_t {
  None = 0,
  Icon = 1,
  Text = 2,
  Image = 3,
  Image_RoundFrame = 4,
  Vote = 5,
  D_Day = 6,
  Daily = 7,
  Visit_Today = 8,
  Visit_Total = 9,
  Bg = 10,
  Bg_WorldDetail = 11,
  Bg_SeeMore = 12,
  Bg_Title = 13,
  Theme = 14,
};
