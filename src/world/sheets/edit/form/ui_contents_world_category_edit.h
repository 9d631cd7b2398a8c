#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/edit/form/world_category_detail_ui_param.h"
#include "world/sheets/edit/form/world_category_edit_state_param.h"

class ImageAspectRatioFitter;
class ZRInputField;

namespace platform {
class ScrollRect;
class Texture;
}  // namespace platform

namespace GameState {
class StateWorldCategoryEdit;
}

namespace UI {

class UI_Contents_World_Category_Additional_MBTI;

// The single form of a world page: title, an optional picture, the MBTI part (character pages only), a one-line
// introduction and the body. In edit mode it starts from a copy of the page and tells its screen whether anything
// differs from it.
class UI_Contents_WorldCategory_Edit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_WorldCategory_Edit";
  static constexpr int kTitleLimit = 15;
  static constexpr int kIntroLimit = 40;
  static constexpr int kContentLimit = 5000;
  static constexpr int kImageMaxSize = 1024;
  // A custom category's name is cut in the hints from this many characters on.
  static constexpr size_t kHintNameCut = 13;
  static constexpr size_t kHintNameKept = 12;

  ZRInputField* inputTitle = nullptr;
  platform::Text* txtTitleCount = nullptr;
  platform::RawImage* imgSelect = nullptr;
  ImageAspectRatioFitter* fitterSelect = nullptr;
  platform::Button* btnSelectImage = nullptr;
  platform::Text* txtSelectImage = nullptr;
  UI_Contents_World_Category_Additional_MBTI* mbti = nullptr;
  ZRInputField* inputIntro = nullptr;
  std::vector<platform::Text*> txtIntroCounts;
  ZRInputField* inputContent = nullptr;
  std::vector<platform::Text*> txtContentCounts;
  platform::ScrollRect* scroll = nullptr;

  std::string strImagePath;
  bool isImageChanged = false;
  eWorldDetailCategory detailCategory = kNoCategory;

  void InitContent(IGameUI* iUI, GameState::StateWorldCategoryEdit* state, eWorldDetailCategory category,
                   eWorldDetailAddType addType);

  bool IsValidLinks() const;
  std::string StrTitle() const;
  std::string StrIntro() const;
  // The body as the server stores it: the MBTI line and two line breaks before the text while the MBTI part is on.
  std::string StrContent() const;
  std::string StrMBTI() const;
  std::string StrContentOnly() const;
  std::shared_ptr<platform::Texture> TexSelectImage() const;
  const std::string& StrImagepath() const { return strImagePath; }
  int TitleTextLength() const;
  int IntroTextLength() const;
  int ContentTextLength() const;

  // Edit mode: whether anything differs from the page as it was opened.
  bool CheckChanged() const;
  bool SameMBTI(eMBTI axis, const std::string& letters) const;
  bool SameMBTI(const std::string& letters) const;
  // The page being edited, as the form keeps it (its body without the MBTI line).
  const WorldCategoryDetailUiParam& EditBase() const { return editBase_; }

  // A picture chosen in the gallery: shown, and kept for the upload.
  void OnImagePicked(const std::string& path, std::shared_ptr<platform::Texture> texture);
  void OnClickSelectImage();

  void ScrollToTop() override {}
  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetPlaceholders(const std::string& categoryTitle);
  void PickFromGallery();
  void OnImageSourceChosen(int source);
  void RefreshCompleteButton();
  void RebuildLayout();
  GameState::StateWorldCategoryEdit* State() const;

  IGameUI* iUI_ = nullptr;
  std::weak_ptr<GameState::AbstractGameState> state_;
  eWorldDetailAddType addType_ = eWorldDetailAddType::None;
  WorldCategoryDetailUiParam editBase_;
  bool watchChanges_ = false;
};

}  // namespace UI
