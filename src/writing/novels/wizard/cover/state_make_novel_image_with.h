#pragma once

#include "writing/novels/wizard/cover/state_make_novel_cover_step.h"

namespace UI {
class UI_Page_MakeNovel_Image_With;
}

namespace GameState {

// The cover of a new novel with an outside link: only the writer's own picture. Opened by the title step with a
// MakeNovelStateParam.
class StateMakeNovel_Image_With : public StateMakeNovelCoverStep {
 public:
  EGameState GameState() const override { return EGameState::NewBookImage; }
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_MakeNovel_Image_With* Page() const;

 private:
  void OnFrame();
};

}  // namespace GameState
