#pragma once

#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/math.h"

// Watches a node's subtree frame by frame for motion: a tween that runs, a scroll view dragged, gliding or
// scrolling to a cell, or a scroll view's content that moved since the last look (a spring back). Still once
// nothing has moved for kStillLooks looks in a row, one look a frame; the first look only takes note.
class StillWatch {
 public:
  static constexpr int kStillLooks = 3;

  // One frame's look; true once the subtree has been still for kStillLooks looks in a row.
  bool Still(const platform::GameObject& under);
  // The path of what moved at the last look that saw motion, for a failure's reader.
  const std::string& moving() const { return moving_; }

 private:
  // Where a scroll view's content is; the node is only compared with the last look's, never read.
  struct Place {
    const platform::GameObject* scroll;
    platform::Vector2 position;
    bool operator==(const Place&) const = default;
  };
  // The subtree's scroll contents' places, in tree order; false (with moving_ set) when something moves.
  bool Look(const platform::GameObject& node, std::vector<Place>& places);

  bool noted_ = false;
  std::vector<Place> places_;
  int stillLooks_ = 0;
  std::string moving_;
};
