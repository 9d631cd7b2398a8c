#pragma once

#include <memory>

#include "platform/scene/math.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace UI {

class UI_ContentsUnit_Edit;

// The parts every edit unit template shares: the background on the root, the moving content "Move" with its alpha,
// the drag handle inside its holder, the delete button, and the title and sub lines.
struct EditUnitFrame {
  platform::GameObject* move = nullptr;
  platform::GameObject* handleHolder = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtSub = nullptr;

  // Builds them on root for unit, whose template fields it fills; root and its content take the size.
  static EditUnitFrame Build(platform::GameObject& root, UI_ContentsUnit_Edit& unit, platform::Vector2 size);
};

}  // namespace UI
