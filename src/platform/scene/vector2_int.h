#pragma once

namespace platform {

// A whole-number pair, e.g. a column and row of a grid.
struct Vector2Int {
  int x = 0, y = 0;
  friend Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
  friend bool operator==(Vector2Int a, Vector2Int b) = default;
};

}  // namespace platform
