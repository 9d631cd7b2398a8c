#pragma once

#include <cstddef>

namespace platform {

class RectTransform;

// Brings layout up to date at once. First every enabled content size fitter and aspect-ratio fitter of the
// tree sizes its element, children before their parents, so that a parent measures children at their final
// size; then every enabled layout group places its children, from the top down, so that a group sizing a
// child does so before that child arranges its own children. Inactive objects are left out.
class LayoutRebuilder {
 public:
  // The element and everything under it.
  static void ForceRebuildLayoutImmediate(RectTransform& rt);
  // The whole scene: every canvas.
  static void ForceUpdateCanvases();
  // Leaves the layout rt takes part in to the rebuild at the end of the frame, once however many of its elements
  // are marked: from rt's topmost parent of an unbroken line of parents that lay out their children (layout groups
  // and content size fitters), or rt itself, down. Nothing for an element out of play.
  static void MarkLayoutForRebuild(RectTransform& rt);
  // The frame's end: rebuilds what was marked, each layout once.
  static void RebuildMarkedLayouts();
  // The layouts waiting for it.
  static size_t MarkedLayoutCount();
};

}  // namespace platform
