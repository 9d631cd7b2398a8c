/*
 * Runs the wizard step where a new novel gets its cover. OnLoad takes the page and the record,
 * wires the bar and the frame event, and gives the chooser the offered illustrations. Choices come
 * back through the base class into the record, which OnFrame reads to set the next button.
 */
#include "writing/novels/wizard/cover/state_make_novel_image.h"

#include "writing/novels/wizard/cover/ui_contents_writing_new_novel.h"
#include "writing/novels/wizard/cover/ui_page_make_novel_image.h"

namespace GameState {

UI::UI_Page_MakeNovel_Image* StateMakeNovel_Image::Page() const {
  return dynamic_cast<UI::UI_Page_MakeNovel_Image*>(uiOwn());
}

platform::Routine StateMakeNovel_Image::OnLoad(IGame& game) {
  Set(game);
  UI::UI_Page_MakeNovel_Image* page = nullptr;
  co_await TakePage(page);
  TakeRecord();
  if (!page || !cachedStateParam) co_return;
  ShowStepPage(
      *page, eMakeNovelSteps::Image, [this] { OnClickNext(); }, [this] { OnFrame(); });
  if (UI::UI_Contents_Writing_New_Novel* chooser = page->contents) {
    platform::OwnerRef chooserRef = chooser->Ref();
    // The callback shares ownership of the record, so it can restore the earlier choice without
    // touching the step itself.
    std::shared_ptr<MakeNovelStateParam> record = cachedStateParam;
    chooser->InitUI(this, nullptr, cachedStateParam->illustUrls, nullptr, [chooserRef, record] {
      if (auto* c = chooserRef.As<UI::UI_Contents_Writing_New_Novel>()) c->SetInitCoverImageState(*record);
    });
  }
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

// Next follows the open option's choice; with no option open it stays as it was.
void StateMakeNovel_Image::OnFrame() {
  UI::UI_Page_MakeNovel_Image* page = Page();
  if (!page || !page->contents || !cachedStateParam) return;
  // An address left from an earlier tile does not enable next while the own option is open without
  // a picture.
  const SelectCoverType open = page->contents->CurrentSelectCoverType();
  if (open == SelectCoverType::MyImage) page->SetForwardActive(cachedStateParam->coverImage != nullptr);
  if (open == SelectCoverType::Offered) page->SetForwardActive(!cachedStateParam->strCoverImageUrl.empty());
}

}  // namespace GameState
