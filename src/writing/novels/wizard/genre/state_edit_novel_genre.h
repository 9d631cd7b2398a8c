#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/messages/book_writing_messages.h"
#include "writing/novels/wizard/state_edit_novel_choice_step.h"

namespace UI {
class UI_Page_EditNovel_Genre;
}

namespace GameState {

// A novel's genres changed, up to three, sent at complete. Opened over the settings screen with a
// NovelEditStateParam whose slots hold the novel's genres.
class StateEditNovel_Genre : public StateEditNovelChoiceStep {
 public:
  // The screen id the class map gives this class.
  EGameState GameState() const override { return EGameState::NewBookGenre; }
  platform::Routine OnLoad(IGame& game) override;

  // Toggles a genre in the step's slots; true when refused.
  bool OnClickHashTag(int32_t key);
  // The step's own slots, copies of the settings screen's.
  const std::vector<std::shared_ptr<GenreInfo>>& Slots() const { return slots; }
  bool IsHashTagSelected() const { return isHashTagSelected; }
  UI::UI_Page_EditNovel_Genre* Page() const;

 private:
  void OnFrame();
  platform::Routine OnClickComplete();

  std::vector<std::shared_ptr<GenreInfo>> slots;
  bool isHashTagSelected = false;
};

}  // namespace GameState
