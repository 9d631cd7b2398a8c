/*
 * Runs the wizard's cover step: it takes the page, binds the bar, fills the head and sets up the
 * cover chooser from the cached record, then plays the page's entry. The frame callback keeps the
 * forward button in step with the record, so it is active only while a cover picture is held.
 */
#include "writing/novels/wizard/state_make_novel_image_with.h"

#include "kit/writing/ui_contents_make_novel_head.h"
#include "writing/novels/wizard/make_novel_head_world.h"
#include "writing/novels/wizard/ui_contents_make_novel_image_with.h"
#include "writing/novels/wizard/ui_page_make_novel_image_with.h"

namespace GameState {

UI::UI_Page_MakeNovel_Image_With* StateMakeNovel_Image_With::Page() const {
  return dynamic_cast<UI::UI_Page_MakeNovel_Image_With*>(uiOwn());
}

platform::Routine StateMakeNovel_Image_With::OnLoad(IGame& game) {
  Set(game);
  UI::UI_Page_MakeNovel_Image_With* page = nullptr;
  co_await TakePage(page);
  // The record has to be cached before the head, the chooser and OnFrame read it. Without a page
  // or a record the load ends here with nothing bound or shown.
  TakeRecord();
  if (!page || !cachedStateParam) co_return;
  page->BindActions(platform::BindToOwner<>(Ref(), [this] { OnClickBack(); }),
                    platform::BindToOwner<>(Ref(), [this] { OnClickPrev(); }),
                    platform::BindToOwner<>(Ref(), [this] { OnClickNext(); }),
                    platform::BindToOwner<>(Ref(), [this] { OnFrame(); }));
  page->Show();
  if (page->header)
    FillHead(*page->header, eMakeNovelSteps::Image, HeadWorldName(*cachedStateParam), cachedStateParam->novelTitle);
  if (UI::UI_Contents_MakeNovel_Image_With* chooser = page->contents) {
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
