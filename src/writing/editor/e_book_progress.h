#pragma once

// Where a chapter stands in the plot of its book; the backend's `booksteps` is this number.
enum class eBookProgress {
  None = -1,
  Beginning = 0,
  Development = 1,
  Crisis = 2,
  Climax = 3,
  End = 4,
};
