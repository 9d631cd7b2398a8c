#pragma once

#include "writing/novels/wizard/state_make_novel_step.h"

namespace UI {
class UI_Page_MakeNovel_Character;
}

namespace GameState {

// The wizard's character step: the world-building entries to link to the new novel, chosen with the link picker.
// Nothing is sent here. The choice lives in the two character lists every copy of the wizard's record shares, so the
// later steps see it and going back a step and coming again shows it.
class StateMakeNovel_Character : public StateMakeNovelStep {
 public:
  EGameState GameState() const override { return EGameState::NewBookCharacter; }
  void ActiveEvt() override;
  void OnChangedState() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_MakeNovel_Character* stateUI() const;
  // The picker's answer: true when the writer confirmed the choice, false when they closed it.
  void OnCompletePicker(bool confirmed);

  bool isPopupClicked = false;

 private:
  void OnClickCharacter();
  // A confirmed choice that differs from the saved one, order included, becomes the saved one and the cells.
  void AddCharacters();
  void RecoverCharacters();
  void RemoveCharacter(const StudioWorldBuildingData& record);
  void BuildUnits();

  bool isEvtActive_ = false;
};

}  // namespace GameState
