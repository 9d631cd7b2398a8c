#pragma once

#include <memory>
#include <string_view>

#include "app/host/e_home_module_action_type.h"
#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "platform/scene/widgets.h"

class TypewriterFx;

namespace UI {

// A home module of one tip: its title typed out, a text and an action button that runs the tip's home-module
// action with no link and no keys.
class UI_Contents_Tipbox : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Tipbox";

  platform::Text* textTitle = nullptr;
  platform::Text* textDesc = nullptr;
  platform::Button* btnAction = nullptr;
  platform::Text* textBtnAction = nullptr;
  TypewriterFx* typewriterFx = nullptr;

  eHomeModuleActionType actionType = eHomeModuleActionType::None;

  void SetData(const TipBoxStructure& data);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
