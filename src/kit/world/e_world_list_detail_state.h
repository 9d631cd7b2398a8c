#pragma once

#include <cstdint>

// What a page cell of a category row stands for.
enum class eWorldListDetailState : int32_t {
  Detail = 0,       // an existing page
  AddContent = 1,   // adding a page to an existing category
  AddCategory = 2,  // creating a category the world lacks
};
