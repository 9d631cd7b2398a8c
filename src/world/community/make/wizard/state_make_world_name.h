#pragma once

#include <string>

#include "world/community/make/wizard/state_make_world_step.h"
#include "world/community/world_new_state_param.h"

namespace UI {
class UI_Page_MakeWorld_Name;
}

namespace GameState {

// The first step of the make-world wizard: the world's name, checked for duplicates, and whether the world
// is shared. Opened with a WorldNewStateParam.
class StateMakeWorld_Name : public StateMakeWorldStep {
 public:
  // The check's answer for a name another world holds.
  static constexpr int kTitleTaken = 2;

  EGameState GameState() const override { return EGameState::MakeWorld_Name; }
  platform::Routine OnLoad(IGame& game) override;

  // The duplicate check of the typed name; only a reply with err 0 makes it valid, or the name taken by the
  // user's own world that an earlier try made and never opened.
  platform::Routine RequestWorldTitleCheck(std::string title);
  bool IsWorldNameChecked() const { return isWorldNameChecked; }

 protected:
  bool IsFirstStep() const override { return true; }

 private:
  bool IsMadeWorldName(const std::string& title) const;
  void OnFrame();
  void OnClickNext();
  void OnClickShare();
  void OnClickAlone();
  UI::UI_Page_MakeWorld_Name* Page() const;

  bool isWorldNameChecked = false;
};

}  // namespace GameState
