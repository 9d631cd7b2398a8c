#pragma once

#include <cstdint>
#include <string>

#include "kit/world/i_novel_world_choice.h"
#include "platform/runtime/routine.h"
#include "writing/novels/wizard/make_novel_state_param.h"
#include "writing/novels/wizard/state_make_novel_step.h"

namespace GameState {

// The novel wizard's first step: the world the new novel belongs to, among the worlds the writer takes part in.
// Next is enabled once a world is chosen and leads on by the writer's kind.
class StateMakeNovel_World : public StateMakeNovelStep, public INovelWorldChoice {
 public:
  // What an opener knows of the new novel's world: nothing (the writer chooses it here), or its key (and its
  // title, when the opener shows it).
  struct Opening {
    int32_t worldKey = 0;
    std::string worldName;
  };

  // Opens the wizard as every opener does: a guest signs in first, a user who is no writer is offered the
  // registration, and a writer without worlds is told so; otherwise the first page of his worlds goes into a new
  // record and the world step is pushed, or for a known world the first step after it. Run by the opener, on its
  // own runner, so that a tap while it runs can be ignored and an opener that goes takes it along.
  static platform::Routine OpenWizard(IGame& game, Opening opening);

  EGameState GameState() const override { return EGameState::NewBookWorld; }
  platform::Routine OnLoad(IGame& game) override;
  bool IsChosenWorld(int32_t worldKey) const override;

  void OnClickWorldItem(int32_t worldKey, const std::string& worldName);
  void OnClickNext();
  bool IsSelected() const { return isSelected; }

 private:
  bool isSelected = false;
};

}  // namespace GameState
