#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// The make-world wizard's steps.
enum class eMakeWorldSteps : int { Title = 0, Image = 1, HashTag = 2, Introduce = 3, Max = 4 };

// The step header of the make-world pages: a title and a row of step marks that fill up from the left.
class UI_Contents_MakeWorld_Head : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MakeWorld_Head";
  static constexpr int kMarkCount = static_cast<int>(eMakeWorldSteps::Max);

  platform::Text* txtTitle = nullptr;
  std::array<platform::GameObject*, kMarkCount> objSteps{};

  // Mark i shows exactly when step >= i.
  void SetContents(eMakeWorldSteps step, const std::string& title);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
