#pragma once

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
};

}  // namespace platform
