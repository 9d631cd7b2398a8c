#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One row of the outlink popup: an allowed site's name and domain.
class UI_ContentsUnit_Outlink : public platform::Component {
 public:
  static constexpr float kRowHeight = 96;

  platform::Text* txtServiceName = nullptr;
  platform::Text* txtDomain = nullptr;

  void Set(const std::string& service, const std::string& domain);

  // The row's tree; the popup's template row and every copy of it are built here.
  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
