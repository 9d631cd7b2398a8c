#pragma once

#include <cstdint>

// A screen that chooses the world of a new novel: the world cards it shows mark the one it holds.
class INovelWorldChoice {
 public:
  virtual ~INovelWorldChoice() = default;
  virtual bool IsChosenWorld(int32_t worldKey) const = 0;
};
