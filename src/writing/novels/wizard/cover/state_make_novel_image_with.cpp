/*
 * Runs the cover step of a novel with an outside link. Loading shows the page, fills its chooser
 * from the record and plays the slide-in, while the OnFrame callback keeps the forward button
 * active just while the record holds a picture.
 */
#include "writing/novels/wizard/cover/state_make_novel_image_with.h"

#include "writing/novels/wizard/cover/ui_contents_make_novel_image_with.h"
#include "writing/novels/wizard/cover/ui_page_make_novel_image_with.h"

namespace GameState {

UI::UI_Page_MakeNovel_Image_With* StateMakeNovel_Image_With::Page() const {
  return dynamic_cast<UI::UI_Page_MakeNovel_Image_With*>(uiOwn());
}

platform::Routine StateMakeNovel_Image_With::OnLoad(IGame& game) {
  Set(game);
  UI::UI_Page_MakeNovel_Image_With* page = nullptr;
  co_await TakePage(page);
  TakeRecord();
  // Without a page or a record there is nothing to fill, so no callbacks are bound.
  if (!page || !cachedStateParam) co_return;
  ShowStepPage(
      *page, eMakeNovelSteps::Image, [this] { OnClickNext(); }, [this] { OnFrame(); });
  if (UI::UI_Contents_MakeNovel_Image_With* chooser = page->contents) {
    // InitUI comes first, because the chooser drops a gallery pick until it knows its step.
    chooser->InitUI(this, nullptr);
    chooser->SetGallaryButton();
    chooser->SetInitCoverImageState(*cachedStateParam);
  }
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateMakeNovel_Image_With::OnFrame() {
  if (UI::UI_Page_MakeNovel_Image_With* page = Page(); page && cachedStateParam)
    page->SetForwardActive(cachedStateParam->coverImage != nullptr);
}

}  // namespace GameState
