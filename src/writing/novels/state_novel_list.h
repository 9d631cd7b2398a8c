#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "platform/image/texture.h"

// A genre list (isGenreList, with the genre's key), a tag list with its title, or a world's book list (worldKey,
// whether it offers to write one, the world's background behind it).
class NovelListStateParam : public AbstractGameStateParam {
 public:
  bool isGenreList = false;
  std::string title;
  int32_t tag_genre_key = 0;
  int32_t worldKey = 0;
  bool isShowCreateBtn = false;
  std::shared_ptr<platform::Texture> textureWorldBg;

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

 private:
  // A world's list: the novel wizard for that world, once at a time.
  void OnClickCreate();

  IGame* host_ = nullptr;
  UI::TapLatch createLatch_;
};

}  // namespace GameState
