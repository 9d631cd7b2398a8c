#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_home_module.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A module that shows only its title.
class UI_Contents_HM_Guide : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_Guide";

  // From the template.
  platform::Text* txtTitle = nullptr;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_HM_Guide* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));
};

}  // namespace UI
