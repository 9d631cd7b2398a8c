/*
 * Lets the writer pick one gallery picture as the cover and previews it. InitUI names the step
 * that receives the choice and SetGallaryButton binds the button; a pick then goes from
 * OpenGallery through SetSelectGalleryImage to the step and on to ShowPicture.
 * SetInitCoverImageState goes straight to ShowPicture, so a picture already in the record is shown
 * without being reported as a new choice.
 */
#include "writing/novels/wizard/cover/ui_contents_make_novel_image_with.h"

#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "services/utilities/utilities.h"
#include "writing/novels/wizard/cover/novel_cover_choice.h"

namespace {

constexpr platform::Vector2 kGalleryButtonSize{300, 100};
constexpr platform::Vector2 kPreviewSize{600, 400};
constexpr float kSpacing = 24;

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_MakeNovel_Image_With::Awake() {
  Base::Awake();
  auto set = [](platform::Text* label, const char* key) {
    if (label) label->text = TxtMgr::Get(key);
  };
  set(textImage, "ImageWith_Guide_2");
  set(textGuide1, "ImageWith_Guide_1");
  set(textGuide2, "ImageWith_Guide_3");
  set(textGuide3, "ImageWith_Guide_4");
}

void UI_Contents_MakeNovel_Image_With::InitUI(INovelCoverChoice* makeState, INovelCoverChoice* editState) {
  currentState = makeState;
  currentEditState = editState;
  auto* step = dynamic_cast<GameState::AbstractGameState*>(makeState ? makeState : editState);
  // The raw pointers above cannot tell when their state is gone; this weak reference can. If
  // neither step is given or the cast fails, it stays empty, which counts as expired, and later
  // picks are ignored.
  stepRef = step ? step->weak_from_this() : std::weak_ptr<GameState::AbstractGameState>();
}

void UI_Contents_MakeNovel_Image_With::SetGallaryButton() {
  // Bound once: a second set-up must not open the gallery twice a tap.
  if (!btnOpenGallery || galleryWired_) return;
  // One binding serves later set-ups too, since the handler looks up the current step only when a
  // picture arrives.
  galleryWired_ = true;
  btnOpenGallery->onClick().Subscribe(lifetime(), [this] { OpenGallery(); });
}

void UI_Contents_MakeNovel_Image_With::OpenGallery() {
  // The failure callback captures this local instead of the view, so showing the alert does not
  // touch the view.
  IGameUI* ui = iGameUI;
  Utilities::ShowGallery(
      ui, texMyTexture,
      [ui] {
        if (ui)
          ui->OpenPopupNormal(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
      },
      [this](const std::string&, std::shared_ptr<platform::Texture> texture) { SetSelectGalleryImage(texture); },
      nullptr, kGalleryMaxSize);
}

void UI_Contents_MakeNovel_Image_With::SetSelectGalleryImage(std::shared_ptr<platform::Texture> texture) {
  INovelCoverChoice* step = currentState ? currentState : currentEditState;
  // The expiry test must stay ahead of the first use of step, which would dangle once its state is
  // destroyed.
  if (!texture || !step || stepRef.expired()) return;
  // The texture is not moved here, because ShowPicture still needs it below.
  step->ChooseOwnCover(std::string(), texture, false);
  if (textImage) textImage->text = TxtMgr::Get("Change_Photo");
  ShowPicture(std::move(texture));
}

void UI_Contents_MakeNovel_Image_With::SetInitCoverImageState(const MakeNovelStateParam& param) {
  // A record without a picture leaves the preview and the button caption as they are.
  if (param.coverImage) ShowPicture(param.coverImage);
}

void UI_Contents_MakeNovel_Image_With::ShowPicture(std::shared_ptr<platform::Texture> texture) {
  if (!texMyTexture) return;
  texMyTexture->texture = std::move(texture);
  texMyTexture->color = platform::Color::White();
  Utilities::SetAspectRatioFitter(texMyTexture, platform::AspectRatioFitter::AspectMode::FitInParent, 1, imageFitter);
}

std::unique_ptr<GameObject> UI_Contents_MakeNovel_Image_With::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->AddComponent<platform::VerticalLayoutGroup>()->spacing = kSpacing;
  root->AddComponent<platform::ContentSizeFitter>()->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  auto* view = root->AddComponent<UI_Contents_MakeNovel_Image_With>();
  view->textGuide1 = parts::Label("TxtGuide1", root.get());
  GameObject* preview = parts::Place("TexMyTexture", root.get(), {}, kPreviewSize);
  view->texMyTexture = preview->AddComponent<platform::RawImage>();
  view->imageFitter = preview->AddComponent<platform::AspectRatioFitter>();
  // Receives the button's own label, which is kept as textImage so that the caption can change
  // after a pick.
  platform::Text* label = nullptr;
  view->btnOpenGallery = parts::TextButton("BtnOpenGallery", root.get(), {}, kGalleryButtonSize, label);
  view->textImage = label;
  view->textGuide2 = parts::Label("TxtGuide2", root.get());
  view->textGuide3 = parts::Label("TxtGuide3", root.get());
  return root;
}

}  // namespace UI
