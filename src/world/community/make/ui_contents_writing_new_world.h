#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/studio_messages.h"
#include "platform/scene/widgets.h"
#include "world/community/world_new_state_param.h"

namespace platform {
class AspectRatioFitter;
}

namespace GameState {
class AbstractGameState;
class StateMakeWorld_Image;
class StateEditWorld_Image;
}  // namespace GameState

namespace UI {

class UI_ContentsUnit_World_Illust;

// Where a world's cover is chosen: the user's own picture from the gallery, or one of the offered
// illustrations. Each choice goes into the step's record and, in the make-world wizard, also into the name
// step's record, so that it survives going back. The edit-world step reads its record the same way
// (its state's parameter) but only a pick or a tile tap changes it there.
class UI_Contents_Writing_New_World : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Writing_New_World";
  using SelectCoverType = eSelectCoverType;
  static constexpr int kGalleryMaxSize = 1024;

  // Views, set by the template.
  platform::Button* btnCheckCoverMyImg = nullptr;
  platform::Button* btnUnCheckCoverMyImg = nullptr;
  platform::Button* btnCheckCoverOffered = nullptr;
  platform::Button* btnUnCheckCoverOffered = nullptr;
  platform::GameObject* objCoverMyImg = nullptr;
  platform::Button* btnOpenGallery = nullptr;
  platform::RawImage* texMyTexture = nullptr;
  platform::AspectRatioFitter* imageFitter = nullptr;
  platform::Text* textImage = nullptr;
  platform::GameObject* objMyTextureAreaBg = nullptr;
  platform::GameObject* objCoverOffered = nullptr;
  platform::GameObject* coverOfferedGrid = nullptr;
  platform::GameObject* objOfferedImgItem = nullptr;
  platform::Text* textNextOffBtn = nullptr;
  platform::Text* textNextOnBtn = nullptr;

  // Exactly one of the two steps is given. onClickNext is kept for the callers' sake and never run;
  // onAllIllustDownloaded runs once every tile has finished loading.
  void InitUI(GameState::StateMakeWorld_Image* currentState, GameState::StateEditWorld_Image* currentEditState,
              const std::vector<IllustUrlStructure>& illustUrls, std::function<void()> onClickNext,
              std::function<void()> onAllIllustDownloaded);
  void SetCoverSelectType(SelectCoverType type, bool active);
  void SetSelectGalleryImage(const std::string& path, std::shared_ptr<platform::Texture> texture);
  void SetInitCoverImageState(const WorldNewStateParam& record);
  void SetGallaryButton();

  // The option now open; None while both are closed.
  SelectCoverType CurrentSelectCoverType() const { return currentSelectCoverType; }
  const std::vector<UI_ContentsUnit_World_Illust*>& Tiles() const { return listIllust; }
  int DownloadTextureCount() const { return downloadTextureCount; }
  bool IsInit() const { return isInit; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  // The records a choice goes into: the step's own and, in the make-world wizard, the name step's.
  std::vector<std::shared_ptr<WorldNewStateParam>> ChoiceRecords() const;
  std::shared_ptr<WorldNewStateParam> StepRecord() const;
  void OnClickTile(const std::string& url);
  void DestroyTiles();
  void OpenFileSizePopup();
  void OpenGallery();

  GameState::StateMakeWorld_Image* currentState = nullptr;
  GameState::StateEditWorld_Image* currentEditState = nullptr;
  // Keeps the step reachable only while it lives.
  std::weak_ptr<GameState::AbstractGameState> stepRef;
  std::vector<UI_ContentsUnit_World_Illust*> listIllust;
  int downloadTextureCount = 0;
  SelectCoverType currentSelectCoverType = SelectCoverType::None;
  bool isInit = false;
  bool galleryWired_ = false;
};

}  // namespace UI
