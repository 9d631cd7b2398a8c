/*
 * Takes a new picture for the cover of a novel that has an outside link and sends it on complete.
 * OnLoad hands the current cover to the chooser, marked as an own picture, and wires the bar and
 * the frame event. A pick goes through ChooseOwnCover into workingImage, which OnFrame and
 * OnClickComplete both read.
 */
#include "writing/novels/wizard/cover/state_edit_novel_image_with.h"

#include "writing/novels/wizard/cover/ui_contents_make_novel_image_with.h"
#include "writing/novels/wizard/cover/ui_page_edit_novel_image_with.h"

namespace GameState {

UI::UI_Page_EditNovel_Image_With* StateEditNovel_Image_With::Page() const {
  return dynamic_cast<UI::UI_Page_EditNovel_Image_With*>(StepPage());
}

platform::Routine StateEditNovel_Image_With::OnLoad(IGame& game) {
  Set(game);
  UI::UI_Page_EditNovel_Image_With* page = nullptr;
  co_await AcquireStepPage(page);
  std::shared_ptr<NovelEditStateParam> param = EditParam();
  if (!page || !param) co_return;
  page->Show();
  editTempParam = MakeNovelStateParam();
  editTempParam.strCoverImageUrl = param->novelInfo.book.illust_img_url;
  editTempParam.coverImageType = SelectCoverType::MyImage;
  editTempParam.coverImage = param->coverImage;
  WireBar([this] { return OnClickComplete(); });
  page->SetFrameEvent(platform::BindToOwner<>(Ref(), [this] { OnFrame(); }));
  if (UI::UI_Contents_MakeNovel_Image_With* chooser = page->contents) {
    chooser->InitUI(nullptr, this);
    chooser->SetGallaryButton();
    chooser->SetInitCoverImageState(editTempParam);
  }
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateEditNovel_Image_With::ChooseOwnCover(const std::string&, std::shared_ptr<platform::Texture> texture,
                                               bool restoring) {
  // A restored cover is not kept as the working picture, so complete stays unavailable until a new
  // one is picked.
  if (!texture || restoring) return;
  workingImage = std::move(texture);
  isModified = true;
}

void StateEditNovel_Image_With::OnFrame() {
  UI::UI_Page_EditNovel_Image_With* page = Page();
  // Frames before the first pick return here and leave the button as it is.
  if (!page || !isModified) return;
  page->SetForwardActive(workingImage != nullptr);
}

platform::Routine StateEditNovel_Image_With::OnClickComplete() { return SendCover(workingImage, std::string()); }

}  // namespace GameState
