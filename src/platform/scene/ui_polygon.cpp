/*
 * Stores a polygon's shape and works out its corner points on demand. DrawPolygon only replaces
 * the stored shape, while Corners combines it with the rectangle as it is at the time of the call,
 * so a resize moves the corners without a new DrawPolygon.
 */
#include "platform/scene/ui_polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "platform/scene/rect_transform.h"

namespace platform {

namespace {

constexpr int kLeastSides = 3;

}  // namespace

void UIPolygon::DrawPolygon(int sides, std::vector<float> distances, float rotation) {
  sides_ = std::max(0, sides);
  distances_ = std::move(distances);
  rotation_ = rotation;
}

float UIPolygon::Radius() const {
  const Rect r = transform().rect();
  return std::min(r.width, r.height) / 2;
}

std::vector<Vector2> UIPolygon::Corners() const {
  std::vector<Vector2> corners;
  if (sides_ < kLeastSides) return corners;
  const float radius = Radius();
  // The return above keeps a side count of 0 from reaching this division.
  const double step = 2 * std::numbers::pi / sides_;
  const double turn = rotation_ * std::numbers::pi / 180;
  corners.reserve(static_cast<size_t>(sides_));
  for (int i = 0; i < sides_; ++i) {
    // Extra entries, such as the closing distance, are ignored: 4 sides read indices 0 to 3 of
    // five distances.
    const float share = i < static_cast<int>(distances_.size()) ? distances_[static_cast<size_t>(i)] : 0.0f;
    // Clockwise from straight up: x follows the sine, y the cosine.
    const double angle = i * step + turn;
    corners.push_back(
        {static_cast<float>(std::sin(angle) * radius * share), static_cast<float>(std::cos(angle) * radius * share)});
  }
  return corners;
}

std::string UIPolygon::DumpNote() const {
  std::ostringstream out;
  out << "polygon " << sides_ << " sides, rotation " << rotation_ << ", distances";
  for (float d : distances_) out << ' ' << d;
  return out.str();
}

}  // namespace platform
