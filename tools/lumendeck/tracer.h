#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "platform/device/gallery.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"

class GameManager;

// Prints what a user would notice: each state change, each popup or toast as it appears, each text shown with
// its key or an unfilled placeholder, each picture saved to the gallery.
// One line each, stable, for people and for checks that read the output.
class Tracer : public platform::Owner {
 public:
  // host gives the host of the scene now loaded (none between the scenes of a restart).
  Tracer(std::function<GameManager*()> host, std::ostream& out);
  // Looks for popups and toasts that appeared during the frame, and pictures the gallery saved.
  void EndOfFrame();
  // The gallery whose saved pictures are reported, as "gallery <album>/<file> <width>x<height>".
  void WatchGallery(std::shared_ptr<platform::LocalGallery> gallery) { gallery_ = std::move(gallery); }

 private:
  void Scan(platform::GameObject* panel, const char* kind);
  std::function<GameManager*()> host_;
  std::ostream& out_;
  std::set<const platform::GameObject*> shown_;
  std::shared_ptr<platform::LocalGallery> gallery_;
  size_t galleryReported_ = 0;
};

// Prints the view tree under node: one node a line, indented by depth, with its name, active flag
// and text.
void DumpTree(const platform::GameObject& node, std::ostream& out, int depth = 0);
