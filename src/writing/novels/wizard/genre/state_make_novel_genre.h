#pragma once

#include <cstdint>

#include "writing/novels/wizard/state_make_novel_step.h"

namespace UI {
class UI_Page_MakeNovel_Genre;
}

namespace GameState {

// The new novel's genres, up to three. Opened by a cover step with a MakeNovelStateParam whose genreInfos it
// offers.
class StateMakeNovel_Genre : public StateMakeNovelStep {
 public:
  EGameState GameState() const override { return EGameState::NewBookGenre; }
  platform::Routine OnLoad(IGame& game) override;

  // Toggles a genre in the slots and writes them back to the earlier steps; true when refused.
  bool OnClickHashTag(int32_t key);
  bool IsHashTagSelected() const { return isHashTagSelected; }
  UI::UI_Page_MakeNovel_Genre* Page() const;

 private:
  void OnFrame();
  void OnClickNext();

  bool isHashTagSelected = false;
};

}  // namespace GameState
