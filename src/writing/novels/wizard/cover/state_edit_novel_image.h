#pragma once

#include <memory>
#include <string>

#include "app/host/i_world.h"
#include "writing/novels/wizard/cover/state_edit_novel_cover_step.h"

namespace platform {
struct Texture;
}

namespace UI {
class UI_Page_EditNovel_Image;
}

namespace GameState {

// A novel's cover changed: an offered illustration or the writer's own picture, uploaded and sent at complete.
// Opened over the settings screen with a NovelEditStateParam.
class StateEditNovel_Image : public StateEditNovelCoverStep {
 public:
  EGameState GameState() const override { return EGameState::NovelEdit_Image; }
  void Init(IGame& game) override;
  platform::Routine OnLoad(IGame& game) override;

  void ChooseOfferedCover(const std::string& url) override;
  void ChooseOwnCover(const std::string& path, std::shared_ptr<platform::Texture> texture, bool restoring) override;
  void OpenCoverOption(SelectCoverType) override {}

  // The working choice: the address (a local path for an own picture not yet uploaded) and its kind.
  const std::string& WorkingUrl() const { return workingUrl; }
  SelectCoverType WorkingType() const { return workingType; }
  UI::UI_Page_EditNovel_Image* Page() const;

 private:
  void OnFrame();
  platform::Routine OnClickComplete();

  IWorldStorage* iWorldStorage = nullptr;
  std::string workingUrl;
  SelectCoverType workingType = SelectCoverType::None;
  std::shared_ptr<platform::Texture> workingImage;
};

}  // namespace GameState
