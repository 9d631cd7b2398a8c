#pragma once

#include "writing/novels/wizard/cover/state_make_novel_cover_step.h"

namespace UI {
class UI_Page_MakeNovel_Image;
}

namespace GameState {

// The new novel's cover: an offered illustration or the writer's own picture. Opened by the title step with a
// MakeNovelStateParam whose illustUrls it offers.
class StateMakeNovel_Image : public StateMakeNovelCoverStep {
 public:
  EGameState GameState() const override { return EGameState::NewBookImage; }
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_MakeNovel_Image* Page() const;

 private:
  void OnFrame();
};

}  // namespace GameState
