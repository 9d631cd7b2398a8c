#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/input/input_field.h"
#include "platform/scene/widgets.h"

namespace UI {

// A chapter title input with its count of 20; a title may not begin with a space.
class UI_Contents_Writing_Chapter : public platform::Component {
 public:
  static constexpr int kTitleLimit = 20;

  platform::InputField* inputField = nullptr;
  platform::Text* textInputCount = nullptr;

  static UI_Contents_Writing_Chapter* BuildUnder(platform::GameObject* parent);

 protected:
  void Update() override;
};

}  // namespace UI
