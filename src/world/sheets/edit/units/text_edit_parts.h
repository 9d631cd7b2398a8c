#pragma once

#include "platform/scene/math.h"

class ZRInputField;

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace UI {

// Template parts of the text edit units.
struct TextEditParts {
  // A text input with its limits (0 lines: any number).
  static ZRInputField* Input(const char* name, platform::GameObject* parent, platform::Vector2 pos, int limit,
                             int lines, float width = 900);
  // A counter label whose template text is its format: length, then limit.
  static platform::Text* Counter(const char* name, platform::GameObject* parent, platform::Vector2 pos);
};

}  // namespace UI
