/*
 * Runs the first step of a new book: a world, a title and a cover, with Next on once all three are
 * there. The title lives in its input, the cover in the image, and the world in the draft of the
 * user service; Verify reads all three afresh. Typing a title runs Verify by itself, while
 * SetWorldTitle and Set change only what is shown, so their caller has to run Verify afterwards.
 * IsReady reports the look that Verify left.
 */
#include "writing/editor/legacy/ui_contents_writing_newbook.h"

#include "app/host/book_insert.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/input/native_input_field.h"
#include "platform/text/utf16.h"

namespace {

constexpr platform::Vector2 kButtonSize{600, 100};
constexpr platform::Vector2 kCoverFrameSize{300, 420};
constexpr platform::Vector2 kInputSize{900, 100};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_Writing_NewBook::Awake() {
  Base::Awake();
  // The template binds the title input's changes to the counter and the check.
  if (inpTitle)
    inpTitle->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) {
      SetTitleLength(text);
      Verify();
    });
}

void UI_Contents_Writing_NewBook::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  DeactivateNext();
  if (imgCover) {
    // The template leaves the frame and the fitter unset, so they are found from the cover here.
    // Values already present are kept, which also avoids adding a second fitter.
    if (!rtMyCover && imgCover->gameObject().parent()) rtMyCover = &imgCover->gameObject().parent()->transform();
    if (!ratioFitter) ratioFitter = imgCover->gameObject().AddComponent<platform::AspectRatioFitter>();
  }
  // Without a game there is no user service, and Verify then keeps Next off.
  iUser = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
}

bool UI_Contents_Writing_NewBook::IsReady() const { return goNextOn && goNextOn->activeSelf(); }

void UI_Contents_Writing_NewBook::ActivateNext() {
  if (goNextOn) goNextOn->SetActive(true);
  if (goNextOff) goNextOff->SetActive(false);
}

void UI_Contents_Writing_NewBook::DeactivateNext() {
  if (goNextOn) goNextOn->SetActive(false);
  if (goNextOff) goNextOff->SetActive(true);
}

// Touches the look alone. The world that counts is the draft's world_key, so a title shown here
// does not make the form ready.
void UI_Contents_Writing_NewBook::SetWorldTitle(const std::string& title) {
  const platform::Color black{0, 0, 0, 1};
  if (txtChoiceWorld) {
    txtChoiceWorld->text = title;
    txtChoiceWorld->color = black;
  }
  const platform::Color none{0, 0, 0, 0};
  choiceWorldColors = ColorSet{black, none, none, none, none, 0, 0};
  if (btnChoiceWorld)
    if (auto* look = btnChoiceWorld->gameObject().GetComponent<platform::Image>()) look->color = black;
}

void UI_Contents_Writing_NewBook::Set(std::shared_ptr<platform::Texture> texture) {
  // A null texture leaves the present cover in place; it does not clear it.
  if (!texture || !imgCover) return;
  // The template keeps the cover hidden until there is a picture to show.
  imgCover->gameObject().SetActive(true);
  imgCover->texture = std::move(texture);
  if (!ratioFitter) return;
  ratioFitter->SetAspectMode(platform::AspectRatioFitter::AspectMode::HeightControlsWidth);
  // Width over height: a 600 by 800 picture gives 0.75, so at the frame's height of 420 it is 315
  // wide. A height of 0 would divide by zero, so the ratio is then left as it was.
  if (imgCover->texture->height > 0)
    ratioFitter->SetAspectRatio(static_cast<float>(imgCover->texture->width) /
                                static_cast<float>(imgCover->texture->height));
  // The height drives the width in this mode, so it is set to that of the frame.
  if (rtMyCover) imgCover->transform().sizeDelta.y = rtMyCover->rect().height;
}

// Counts UTF-16 units against titleCount and only displays the result; a longer title is neither
// cut nor refused here.
void UI_Contents_Writing_NewBook::SetTitleLength(const std::string& text) {
  if (txtCount)
    txtCount->text =
        TxtMgr::Get("WorldInfo_MemberCount", static_cast<int>(platform::text::Utf16Length(text)), titleCount);
}

void UI_Contents_Writing_NewBook::Verify() {
  DeactivateNext();
  // Without a draft there is no book being made, so nothing is ever complete.
  std::shared_ptr<::BookInsert> draft = iUser ? iUser->BookInsert() : nullptr;
  // A world_key of 0 counts as no world chosen.
  if (!draft || draft->req.world_key == 0) return;
  if (!inpTitle || inpTitle->text().empty()) return;
  // Looks at the texture, not at whether the image is active, so the cover counts once Set has
  // stored one.
  if (!imgCover || !imgCover->texture) return;
  ActivateNext();
}

std::unique_ptr<GameObject> UI_Contents_Writing_NewBook::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Contents_Writing_NewBook>();
  platform::Text* worldLabel = nullptr;
  view->btnChoiceWorld = parts::TextButton("BtnChoiceWorld", root.get(), {0, 600}, kButtonSize, worldLabel);
  // This caption is kept, as SetWorldTitle writes the world's name into it; those of the other two
  // buttons are not needed again.
  view->txtChoiceWorld = worldLabel;
  GameObject* input = parts::Place("InpTitle", root.get(), {0, 450}, kInputSize);
  view->inpTitle = input->AddComponent<platform::NativeInputField>();
  view->inpTitle->textComponent = parts::Label("Text", input);
  view->txtCount = parts::Label("TxtCount", root.get(), {400, 380});
  // The cover must be a direct child of this frame, because InitAfterCreation takes the cover's
  // parent as the frame.
  GameObject* frame = parts::Place("RtMyCover", root.get(), {0, 0}, kCoverFrameSize);
  GameObject* cover = parts::Place("ImgCover", frame, {}, kCoverFrameSize);
  view->imgCover = cover->AddComponent<platform::RawImage>();
  cover->SetActive(false);
  platform::Text* coverLabel = nullptr;
  view->btnUploadCover = parts::TextButton("BtnUploadCover", root.get(), {0, -300}, kButtonSize, coverLabel);
  platform::Text* nextLabel = nullptr;
  view->btnNext = parts::TextButton("BtnNext", root.get(), {0, -600}, kButtonSize, nextLabel);
  view->goNextOn = parts::Place("On", &view->btnNext->gameObject(), {}, kButtonSize);
  view->goNextOff = parts::Place("Off", &view->btnNext->gameObject(), {}, kButtonSize);
  return root;
}

}  // namespace UI
