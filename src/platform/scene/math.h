/*
 * Small value types for the scene code: vectors, a rotation, a colour and a rectangle, with the
 * arithmetic it needs. They are plain aggregates, so braces fill them in member order, and where
 * == is defined it compares floats exactly, with no tolerance.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Vector2 {
  float x = 0, y = 0;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  // Component by component, not a dot product: {2, 3} * {4, 5} is {8, 15}.
  friend Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vector2 a, Vector2 b) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vector3 a, Vector3 b) = default;
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// A rotation as a unit quaternion; the identity is (0, 0, 0, 1).
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  friend bool operator==(Quaternion a, Quaternion b) = default;
  static Quaternion Identity() { return {0, 0, 0, 1}; }
};

// Channels default to 1, so a colour left unset is opaque white, not transparent black.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color x, Color y) = default;
  static Color White() { return {1, 1, 1, 1}; }
};

// An axis-aligned rectangle in canvas units, y up.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 size() const { return {width, height}; }
  // Edges count as inside, so a zero-size rectangle still holds its own point.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// t is not clamped: Lerp(10, 20, 1.5f) extrapolates to 25. Rounding can make the result at t = 1
// differ slightly from b.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace platform
