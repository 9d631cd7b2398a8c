#pragma once

namespace platform {
class Button;
class Text;
}  // namespace platform

class CustomScrollRect;

// One section of the world-building stage: its guide texts, the strip of chosen entries and the button that opens
// the picker for its kind.
struct ChapterWorldBuildingElement {
  platform::Text* title = nullptr;
  platform::Text* sub = nullptr;
  CustomScrollRect* scrl = nullptr;
  platform::Button* btn = nullptr;
  platform::Text* txtBtn = nullptr;
};
