#pragma once

namespace UI {

class InfinityScrollView;

// A module's strip inside its tab's vertical list: drags across the strip move the tab's list. A tab makes a
// module before it moves it into its list, so the modules bind again whenever they are shown or filled.
class EnclosingList {
 public:
  // Binds the strip's scroll rect to the nearest CustomScrollRect above it; nothing when there is none.
  static void Bind(InfinityScrollView* strip);
};

}  // namespace UI
