#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGameUI;

namespace UI {

// The dashboards' top bar: a back button and the dashboard's title picture.
class UI_Contents_MainMenuBar_Dashboard : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MainMenuBar_Dashboard";
  static constexpr const char* kTitleSprite = "image_studio_dashboard";
  static constexpr float kHeight = 140;

  platform::Button* btnBack = nullptr;
  platform::Image* imgTitle = nullptr;
  std::function<void()> onClickBack;

  // The title picture, from the UI's sprites.
  void Initialize(IGameUI* ui);

  static UI_Contents_MainMenuBar_Dashboard* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;
};

}  // namespace UI
