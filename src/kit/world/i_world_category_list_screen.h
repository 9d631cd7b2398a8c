#pragma once

#include "kit/world/world_category_add_select_state_param.h"

// The screen listing a world's categories: the category cells it shows read their world's facts from it.
class IWorldCategoryListScreen {
 public:
  virtual ~IWorldCategoryListScreen() = default;
  // The world whose categories are listed; null before the screen has one.
  virtual const WorldCategoryAddSelectStateParam* Param() const = 0;
};
