#pragma once

#include <memory>

#include "world/community/make/edit/state_edit_world_step.h"
#include "world/community/world_new_state_param.h"

namespace UI {
class UI_Page_EditWorld_Introduce;
}

namespace GameState {

// A world's introduction edited. Opened with a WorldNewStateParam that carries the world and its introduction.
class StateEditWorld_Introduce : public StateEditWorldStep {
 public:
  EGameState GameState() const override { return EGameState::WorldEditIntro; }
  platform::Routine OnLoad(IGame& game) override;

  platform::Routine RequestEditIntroduce();
  bool IsModified() const { return isModified; }
  const WorldNewStateParam* Param() const { return param_.get(); }
  UI::UI_Page_EditWorld_Introduce* uiPage() const;

 private:
  // Once the input was changed, the complete button follows it.
  void OnFrame();

  std::shared_ptr<WorldNewStateParam> param_;
  bool isModified = false;
};

}  // namespace GameState
