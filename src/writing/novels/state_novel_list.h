#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/states/abstract_game_state.h"

// A genre list (isGenreList, with the genre's key) or a tag list, and its title.
class NovelListStateParam : public AbstractGameStateParam {
 public:
  bool isGenreList = false;
  std::string title;
  int32_t tag_genre_key = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<NovelListStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The novels of a genre or a tag. Opened with a NovelListStateParam.
class StateNovelList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::NovelList; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
