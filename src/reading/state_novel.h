#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"
#include "net/messages/reading_messages.h"

// The book page reply the screen shows.
class NovelStateParam : public AbstractGameStateParam {
 public:
  BookPage_Ack data;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<NovelStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// A book's page. Opened with a NovelStateParam.
class StateNovel : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Novel; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
