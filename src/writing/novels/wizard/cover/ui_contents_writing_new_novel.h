#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/studio_messages.h"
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

class UI_ContentsUnit_World_Illust;

// Where a novel's cover is chosen: the writer's own picture from the gallery, or one of the offered
// illustrations. The two options open like exclusive check boxes, none open being a third state. A choice goes
// to the step the chooser serves, which keeps it: the wizard step in its record and the earlier steps', the
// edit step in its own working copy.
class UI_Contents_Writing_New_Novel : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Writing_New_Novel";
  static constexpr int kGalleryMaxSize = 1024;

  platform::Button* btnCheckCoverMyImg = nullptr;
  platform::Button* btnUnCheckCoverMyImg = nullptr;
  platform::GameObject* objCoverMyImg = nullptr;
  platform::Button* btnCheckCoverOffered = nullptr;
  platform::Button* btnUnCheckCoverOffered = nullptr;
  platform::GameObject* objCoverOffered = nullptr;
  platform::GameObject* coverOfferedGrid = nullptr;
  platform::GameObject* objMyTextureAreaBg = nullptr;
  platform::Button* btnOpenGallery = nullptr;
  platform::RawImage* texMyTexture = nullptr;
  platform::AspectRatioFitter* imageFitter = nullptr;
  platform::Text* textImage = nullptr;
  platform::GameObject* objOfferedImgItem = nullptr;
  platform::Text* textT_Option1 = nullptr;
  platform::Text* textTitle_Option1 = nullptr;
  platform::Text* textGuide1_Option1 = nullptr;
  platform::Text* textGuide2_Option1 = nullptr;
  platform::Text* textT_Option2 = nullptr;
  platform::Text* textTitle_Option2 = nullptr;
  platform::Text* textGuide1_Option2 = nullptr;

  // Exactly one of the two steps is given: the creation step or the edit step. onClickNext is kept for the
  // callers' sake and never run; onAllIllustDownloaded runs once every tile has reported, at once without tiles.
  void InitUI(INovelCoverChoice* currentState, INovelCoverChoice* currentEditState,
              const std::vector<std::shared_ptr<IllustUrlStructure>>& illustUrls, std::function<void()> onClickNext,
              std::function<void()> onAllIllustDownloaded);
  void SetInitCoverImageState(const MakeNovelStateParam& param);
  void SetSelectGalleryImage(const std::string& path, std::shared_ptr<platform::Texture> texture);
  void SetCoverSelectType(SelectCoverType type, bool active);
  void SetGallaryButton();
  float RectHeight() const;

  SelectCoverType CurrentSelectCoverType() const { return currentSelectCoverType; }
  const std::vector<UI_ContentsUnit_World_Illust*>& Tiles() const { return listIllust; }
  int DownloadTextureCount() const { return downloadTextureCount; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  // The step served, while it lives.
  INovelCoverChoice* Step() const;
  void ApplyGalleryImage(const std::string& path, std::shared_ptr<platform::Texture> texture, bool restoring);
  void OnClickTile(const std::string& url);
  void DestroyTiles();
  void OpenGallery();

  INovelCoverChoice* currentState = nullptr;
  INovelCoverChoice* currentEditState = nullptr;
  std::weak_ptr<GameState::AbstractGameState> stepRef;
  std::vector<UI_ContentsUnit_World_Illust*> listIllust;
  int downloadTextureCount = 0;
  bool isInit = false;
  bool galleryWired_ = false;
  SelectCoverType currentSelectCoverType = SelectCoverType::None;
};

}  // namespace UI
