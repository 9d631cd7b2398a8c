#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "kit/world/i_novel_world_choice.h"
#include "net/messages/world_list_messages.h"

// The worlds the writer takes part in, to choose from, and the world chosen (0 while none is).
class MakeNovelStateParam : public AbstractGameStateParam {
 public:
  std::vector<WorldViewStructure> worldList;
  int worldKey = 0;
  // Opened from a world's own view, whose name it shows.
  bool isFromWorldView = false;
  std::string worldName;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<MakeNovelStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The novel wizard's world step: the world the new novel belongs to. Opened with a MakeNovelStateParam.
class StateMakeNovel_World : public AbstractGameState, public INovelWorldChoice {
 public:
  EGameState GameState() const override { return EGameState::NewBookWorld; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
  bool IsChosenWorld(int32_t worldKey) const override;
};

}  // namespace GameState
