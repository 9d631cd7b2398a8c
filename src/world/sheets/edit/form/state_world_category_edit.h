#pragma once

#include <memory>
#include <string>

#include "app/states/abstract_game_state.h"
#include "world/sheets/edit/form/world_category_edit_state_param.h"

namespace GameState {

// A world page in the single-form editor. Opened with a WorldCategoryEditStateParam; the opener sets the page up
// (InitPage) and decides what follows a save.
class StateWorldCategoryEdit : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldCategoryEdit; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  // The parameter the screen was opened with; an empty one when it was opened without.
  std::shared_ptr<WorldCategoryEditStateParam> Param() const;
  void OpenNormalPopup(const std::string& title, const std::string& content);
  void ActiveCompleteButton(bool isActive);
  IGameUI* UI() const { return iUI; }
  IWorldUser* User() const { return iUser; }
  IGameApplication* App() const { return iApp; }

 private:
  mutable std::shared_ptr<WorldCategoryEditStateParam> emptyParam_;
};

}  // namespace GameState
