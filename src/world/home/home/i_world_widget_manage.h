#pragma once

#include <cstdint>
#include <string>

// Hands out the run-time ids of a world home's widgets and names the world's character category.
class IWorldWidgetManage {
 public:
  virtual ~IWorldWidgetManage() = default;

  // The character category's list key; 0 until known.
  virtual int32_t WorldListKey() const = 0;
  virtual const std::string& CharCategoryTitle() const = 0;
  // 1, 2, 3, ...: never repeats while the world home lives, also across reloads. 0 stays the grid's free cell.
  virtual int32_t GetWidgetID() = 0;
};
