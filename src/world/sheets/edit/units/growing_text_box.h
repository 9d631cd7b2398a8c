#pragma once

#include <vector>

#include "platform/scene/math.h"

namespace platform {
class RectTransform;
}  // namespace platform

// The boxes of a text edit unit that grow with its text input: each frame the input's new height, past its height
// at creation, is added to the boxes' height at creation, and the unit's rectangle takes the size of its moving
// content, so that the sheet's list makes room.
class GrowingTextBox {
 public:
  // At creation: keeps the sizes the boxes and the input have now.
  void Init(platform::RectTransform* input, std::vector<platform::RectTransform*> boxes, platform::RectTransform* move,
            platform::RectTransform* unit);
  // Applies the sizing when the input's height changed since the last time; true when it did.
  bool Update();

  platform::Vector2 defaultSize;
  platform::Vector2 defaultInptSize;
  platform::Vector2 changeInptSize;

 private:
  platform::RectTransform* input_ = nullptr;
  std::vector<platform::RectTransform*> boxes_;
  platform::RectTransform* move_ = nullptr;
  platform::RectTransform* unit_ = nullptr;
  float moveHeight_ = 0;
};
