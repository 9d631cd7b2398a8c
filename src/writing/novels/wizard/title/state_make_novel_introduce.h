#pragma once

#include <string>

#include "writing/novels/wizard/state_make_novel_step.h"

namespace UI {
class UI_Page_MakeNovel_Introduce;
}

namespace GameState {

// The wizard's introduction step: the novel's introduction, kept in the wizard's records as it is typed. Opened
// with a MakeNovelStateParam.
class StateMakeNovel_Introduce : public StateMakeNovelStep {
 public:
  EGameState GameState() const override { return EGameState::NewBookIntroduce; }
  platform::Routine OnLoad(IGame& game) override;

  // Into the step's own record, then every earlier step's.
  void SyncIntroduce(const std::string& text);
  void SyncTipClosed(bool isTipClosed);

  UI::UI_Page_MakeNovel_Introduce* stateUI = nullptr;

 private:
  void OnClickNext();
};

}  // namespace GameState
