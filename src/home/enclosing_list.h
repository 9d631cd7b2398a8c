#pragma once

namespace platform {
class LoopScrollRect;
}

namespace UI {

// A module's strip inside its tab's vertical list: drags across the strip move the tab's list.
class EnclosingList {
 public:
  // Binds list to the nearest CustomScrollRect above it; nothing when there is none.
  static void Bind(platform::LoopScrollRect* list);
};

}  // namespace UI
