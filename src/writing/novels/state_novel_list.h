#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "net/messages/mypage_messages.h"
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

namespace UI {
class UI_Page_Novel_List;
}

namespace GameState {

// The novels of a world or of a genre, opened with a NovelListStateParam. Its load asks the first page and shows
// it, logs the opening once (not again when a resume rebuilds the page), and slides the page in. A refused first
// page still shows the page, empty, so that the reader can leave it.
class StateNovelList : public AbstractGameState {
 public:
  static constexpr int kPopCmd = 1;

  EGameState GameState() const override { return EGameState::NovelList; }
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;
  void Resume() override;
  void Back() override;
  void OnClickBack();

  UI::UI_Page_Novel_List* uiNovelList() const;
  int32_t WorldKey() const { return worldKey; }

 private:
  void LogStoryList(const NovelListStateParam& param, const std::string& listTitle);
  void OnClickBook(const BookStructure& book);
  // A world's list: the novel wizard for that world, once at a time.
  void OnClickCreateStory();

  IGame* host_ = nullptr;
  int32_t worldKey = 0;
  bool isResumeState = false;
  UI::TapLatch createLatch_;
  UI::TapLatch bookLatch_;
};

}  // namespace GameState
