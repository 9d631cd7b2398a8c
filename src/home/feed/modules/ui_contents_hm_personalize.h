#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_home_module.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// An invitation to the personal story recommendation; its button runs onClick with the module.
class UI_Contents_HM_Personalize : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_Personalize";

  // From the template.
  platform::Text* txtTitle = nullptr;
  platform::Text* txtContents = nullptr;
  platform::Button* btnAction = nullptr;
  platform::Text* txtActionBtn = nullptr;

  std::function<void(UI_Contents_HM_Personalize*)> onClick;
  int hometab_key = 0;

  void SetData(int hometab_key, const std::string& title, const std::string& contents);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_HM_Personalize* BuildUnder(platform::GameObject* parent,
                                                std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
};

}  // namespace UI
