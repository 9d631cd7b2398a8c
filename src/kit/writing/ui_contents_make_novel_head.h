#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

// The steps of the novel wizard, as its header marks them.
enum class eMakeNovelSteps {
  World = 0,
  Title = 1,
  Image = 2,
  Genre = 3,
  Character = 4,
  Introduce = 5,
  Notice = 6,
  Max = 7,
};

namespace UI {

// The header of every novel wizard step: the world and the novel as chosen so far, and one marker per step lit
// from the first step up to the current one. The template carries a second row of markers that stays hidden.
class UI_Contents_MakeNovel_Head : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MakeNovel_Head";

  // From the template.
  platform::Text* txtWorld = nullptr;
  platform::Text* txtNovel = nullptr;
  platform::GameObject* goSteps = nullptr;
  std::vector<platform::GameObject*> objSteps;
  platform::GameObject* goStudioSteps = nullptr;
  std::vector<platform::GameObject*> objStudioSteps;

  // The markers in use.
  std::vector<platform::GameObject*> curObjSteps;

  void SetContents(eMakeNovelSteps step, const std::string& world, const std::string& novel);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_MakeNovel_Head* BuildUnder(platform::GameObject* parent,
                                                std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
};

}  // namespace UI
