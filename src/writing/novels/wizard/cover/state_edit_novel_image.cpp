/*
 * Lets a writer replace the cover of an existing novel, holding the choice in working fields until
 * complete. OnLoad fills the working address, kind and picture from the record the step was opened
 * with, then hands itself to the chooser, which reports picks through ChooseOfferedCover and
 * ChooseOwnCover. A change sets isModified, and from then on OnFrame keeps the forward button in
 * step with the working address. OnClickComplete passes either the picture or the address to
 * SendCover.
 */
#include "writing/novels/wizard/cover/state_edit_novel_image.h"

#include "writing/novels/wizard/cover/novel_cover_address.h"
#include "writing/novels/wizard/cover/ui_contents_writing_new_novel.h"
#include "writing/novels/wizard/cover/ui_page_edit_novel_image.h"

namespace GameState {

UI::UI_Page_EditNovel_Image* StateEditNovel_Image::Page() const {
  return dynamic_cast<UI::UI_Page_EditNovel_Image*>(StepPage());
}

void StateEditNovel_Image::Init(IGame& game) {
  StateEditNovelChoiceStep::Init(game);
  iWorldStorage = game.GetWorld<IWorldStorage>();
}

platform::Routine StateEditNovel_Image::OnLoad(IGame& game) {
  Set(game);
  UI::UI_Page_EditNovel_Image* page = nullptr;
  co_await AcquireStepPage(page);
  std::shared_ptr<NovelEditStateParam> param = EditParam();
  if (!page || !param) co_return;
  page->Show();
  editTempParam = MakeNovelStateParam();
  const std::string& address = param->novelInfo.book.illust_img_url;
  editTempParam.strCoverImageUrl = address;
  // The address alone decides the kind, so the record's picture is taken over only for a cover
  // that is not an offered one.
  if (IsOfferedCoverAddress(address)) {
    editTempParam.coverImageType = SelectCoverType::Offered;
  } else {
    editTempParam.coverImageType = SelectCoverType::MyImage;
    editTempParam.coverImage = param->coverImage;
  }
  workingUrl = address;
  workingType = editTempParam.coverImageType;
  workingImage = editTempParam.coverImage;
  WireBar([this] { return OnClickComplete(); });
  page->SetFrameEvent(platform::BindToOwner<>(Ref(), [this] { OnFrame(); }));
  if (UI::UI_Contents_Writing_New_Novel* chooser = page->contents) {
    // The callback finds the chooser again through this reference, so it does nothing if the
    // chooser is gone by then.
    platform::OwnerRef chooserRef = chooser->Ref();
    chooser->InitUI(nullptr, this, param->illustUrls, nullptr, platform::BindToOwner<>(Ref(), [this, chooserRef] {
                      if (auto* c = chooserRef.As<UI::UI_Contents_Writing_New_Novel>())
                        c->SetInitCoverImageState(editTempParam);
                    }));
  }
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateEditNovel_Image::ChooseOfferedCover(const std::string& url) {
  workingUrl = url;
  workingType = SelectCoverType::Offered;
  isModified = true;
}

void StateEditNovel_Image::ChooseOwnCover(const std::string& path, std::shared_ptr<platform::Texture> texture,
                                          bool restoring) {
  if (!texture) return;
  workingImage = std::move(texture);
  workingType = SelectCoverType::MyImage;
  // The restored cover keeps the address it has on the server; a new pick is known by its local path only
  // until it is uploaded.
  if (!restoring) {
    workingUrl = path;
    isModified = true;
  }
}

void StateEditNovel_Image::OnFrame() {
  UI::UI_Page_EditNovel_Image* page = Page();
  // Until the first change the button is left as it is, so restoring the current cover does not
  // enable complete.
  if (!page || !isModified) return;
  page->SetForwardActive(!workingUrl.empty());
}

platform::Routine StateEditNovel_Image::OnClickComplete() {
  // The kind decides, not which fields are filled: after a picture and then a tile, workingImage
  // is still held but only the address is sent.
  if (workingType == SelectCoverType::MyImage) return SendCover(workingImage, std::string());
  return SendCover(nullptr, workingUrl);
}

}  // namespace GameState
