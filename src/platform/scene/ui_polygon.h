#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/dump_note.h"
#include "platform/scene/math.h"

namespace platform {

// A filled regular polygon drawn inside its rectangle: a side count, one distance per corner (a share of the
// radius, 0 the centre, 1 the outline) plus a closing one equal to the first, and a rotation in degrees.
// The radius is half the shorter side of the rectangle; with rotation 0 corner 0 points straight up and the
// others follow clockwise.
class UIPolygon : public Component, public DumpNoteSource {
 public:
  Color color = Color::White();

  // Takes a new shape. Fewer than 3 sides draws nothing; a corner without a distance sits at the centre. The
  // rotation turns the whole shape clockwise, in degrees.
  void DrawPolygon(int sides, std::vector<float> distances, float rotation);

  int sides() const { return sides_; }
  const std::vector<float>& distances() const { return distances_; }
  float rotation() const { return rotation_; }
  // The radius the corners are measured against, from the current rectangle.
  float Radius() const;
  // The corners of the filled shape relative to the rectangle's centre, in canvas units (empty when nothing is
  // drawn).
  std::vector<Vector2> Corners() const;

  // "polygon N sides, rotation R, distances d0 d1 ..." for the printed view tree.
  std::string DumpNote() const override;

 private:
  int sides_ = 0;
  std::vector<float> distances_;
  float rotation_ = 0;
};

}  // namespace platform
