#pragma once

#include <memory>
#include <string>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "writing/novels/novel_edit_state_param.h"

namespace UI {
class UI_Page_EditNovel_Introduce;
}

namespace GameState {

// A novel's introduction edited from its settings. Opened with a NovelEditStateParam; it works on its own copy,
// and the book's introduction changes only once the server took the new one.
class StateEditNovel_Introduce : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::NovelEdit_Introduce; }
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override;

  // The introduction the book has now.
  std::string SavedIntroduce() const;
  // Saves the typed text; only a saved one tells the screens below and goes back, a refused one stays typed.
  void OnClickComplete();
  // Asks before leaving without saving.
  void OnClickBack();

  const std::shared_ptr<NovelEditStateParam>& Record() const { return cachedStateParam; }
  UI::UI_Page_EditNovel_Introduce* stateUI = nullptr;

 private:
  platform::Routine JobComplete(std::string intro);

  std::shared_ptr<NovelEditStateParam> cachedStateParam;
  UI::TapLatch completeLatch_;
};

}  // namespace GameState
