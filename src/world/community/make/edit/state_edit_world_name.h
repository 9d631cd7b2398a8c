#pragma once

#include <memory>
#include <string>

#include "world/community/make/edit/edit_world_name_state_param.h"
#include "world/community/make/edit/state_edit_world_step.h"

namespace UI {
class UI_Page_EditWorld_Name;
}

namespace GameState {

// A world's name edited: a new name is checked for duplicates, then saved. Opened with an EditWorldNameStateParam.
class StateEditWorld_Name : public StateEditWorldStep {
 public:
  EGameState GameState() const override { return EGameState::WorldEditName; }
  platform::Routine OnLoad(IGame& game) override;

  // The duplicate check of the typed name; only a reply with err 0 makes it valid.
  platform::Routine RequestWorldTitleCheck(std::string title);
  platform::Routine RequestEditWorldName(std::string worldName);
  bool IsWorldNameChecked() const { return isWorldNameChecked; }
  UI::UI_Page_EditWorld_Name* uiPage() const;

 private:
  void OnFrame();
  void OnClickComplete();

  std::shared_ptr<EditWorldNameStateParam> param_;
  bool isWorldNameChecked = false;
  // The input was changed since the step opened.
  bool isEditStart = false;
};

}  // namespace GameState
