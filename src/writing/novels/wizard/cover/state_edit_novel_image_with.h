#pragma once

#include <memory>
#include <string>

#include "writing/novels/wizard/cover/state_edit_novel_cover_step.h"

namespace platform {
struct Texture;
}

namespace UI {
class UI_Page_EditNovel_Image_With;
}

namespace GameState {

// The cover of a novel with an outside link changed: only the writer's own picture, uploaded and sent at
// complete. Opened over the settings screen with a NovelEditStateParam.
class StateEditNovel_Image_With : public StateEditNovelCoverStep {
 public:
  // The screen id the class map gives this class.
  EGameState GameState() const override { return EGameState::NewBookImage; }
  platform::Routine OnLoad(IGame& game) override;

  void ChooseOfferedCover(const std::string&) override {}
  void ChooseOwnCover(const std::string& path, std::shared_ptr<platform::Texture> texture, bool restoring) override;
  void OpenCoverOption(SelectCoverType) override {}

  UI::UI_Page_EditNovel_Image_With* Page() const;

 private:
  void OnFrame();
  platform::Routine OnClickComplete();

  std::shared_ptr<platform::Texture> workingImage;
};

}  // namespace GameState
