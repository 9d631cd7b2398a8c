#pragma once

#include <cstdint>

// A widget of a world's home was dropped on a new place: the page it left and the page it entered (the same key for
// a move within one page) are to be saved. Published on the app-wide broker.
struct SaveWidgetPageMessage {
  int32_t world_key = 0;
  int32_t prev_page_key = 0;
  int32_t page_key = 0;
};
