#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_home_module.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A one-line guide in the feed; a tap runs onClick (the sub-tab opens its help).
class UI_Contents_HM_SimpleGuide : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_SimpleGuide";

  // From the template.
  platform::Text* textTitle = nullptr;
  platform::Button* btnAction = nullptr;

  std::function<void()> onClick;

  void SetTitle(const std::string& title);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_HM_SimpleGuide* BuildUnder(platform::GameObject* parent,
                                                std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
};

}  // namespace UI
