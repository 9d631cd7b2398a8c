#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/abstract_game_state.h"

// The chapter to show; the texts may be empty.
class PageViewStateParam : public AbstractGameStateParam {
 public:
  int32_t chapterKey = 0;
  int32_t bookKey = 0;
  std::string bookName;
  std::string chapterTitle;
  std::string nickName;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<PageViewStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The chapter viewer; it loads what its parameter leaves out itself. Opened with a PageViewStateParam.
class StateChapterViewer : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::ChapterViewer; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
