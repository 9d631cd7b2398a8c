#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"
#include "writing/novels/wizard/make_novel_state_param.h"

namespace platform {
class AspectRatioFitter;
}

namespace GameState {
class AbstractGameState;
}

class INovelCoverChoice;

namespace UI {

// The cover of a novel with an outside link: only the writer's own picture from the gallery.
class UI_Contents_MakeNovel_Image_With : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MakeNovel_Image_With";
  static constexpr int kGalleryMaxSize = 1024;

  platform::Button* btnOpenGallery = nullptr;
  platform::RawImage* texMyTexture = nullptr;
  platform::AspectRatioFitter* imageFitter = nullptr;
  platform::Text* textImage = nullptr;
  platform::Text* textGuide1 = nullptr;
  platform::Text* textGuide2 = nullptr;
  platform::Text* textGuide3 = nullptr;

  // Exactly one of the two steps is given: the creation step or the edit step.
  void InitUI(INovelCoverChoice* currentState, INovelCoverChoice* currentEditState);
  // Shows the record's own picture, if any.
  void SetInitCoverImageState(const MakeNovelStateParam& param);
  void SetSelectGalleryImage(std::shared_ptr<platform::Texture> texture);
  void SetGallaryButton();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OpenGallery();
  void ShowPicture(std::shared_ptr<platform::Texture> texture);

  INovelCoverChoice* currentState = nullptr;
  INovelCoverChoice* currentEditState = nullptr;
  std::weak_ptr<GameState::AbstractGameState> stepRef;
  bool galleryWired_ = false;
};

}  // namespace UI
