/*
 * Runs the cover step of the wizard: slides the page in, requests the offered illustrations and
 * hands them to the cover chooser. The list arrives in OnIllustList, apart from the page's tween,
 * and only then do the chooser and the head get their content. OnFrame sets the next button from
 * the chooser's selection and the step's record, whose cover fields are read here but not written.
 * OnClickNext passes a copy of that record to the hashtag step.
 */
#include "world/community/make/wizard/state_make_world_image.h"

#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "world/community/make/ui_contents_writing_new_world.h"
#include "world/community/make/wizard/state_make_world_hash_tag.h"
#include "world/community/make/wizard/ui_contents_make_world_head.h"
#include "world/community/make/wizard/ui_page_make_world_image.h"

namespace GameState {

UI::UI_Page_MakeWorld_Image* StateMakeWorld_Image::Page() const {
  return dynamic_cast<UI::UI_Page_MakeWorld_Image*>(StepPage());
}

platform::Routine StateMakeWorld_Image::OnLoad(IGame& game) {
  Set(game);
  UI::UI_Page_MakeWorld_Image* page = nullptr;
  co_await AcquireStepPage(page);
  if (!page) co_return;
  // Needs the page acquired above: without one it returns with nothing wired.
  WireBackAndPrevious();
  page->SetNextActive(false);
  page->SetNextEvent(platform::BindToOwner<>(Ref(), [this] { OnClickNext(); }));
  page->SetFrameEvent(platform::BindToOwner<>(Ref(), [this] { OnFrame(); }));
  page->Show();
  // The page shows and slides in while the list is on its way; without it the step cannot be completed.
  ReadingRequests::ReqIllustList(
      kWorldIllustType, 0,
      platform::BindToOwner<const IllustList_Ack&>(Ref(), [this](const IllustList_Ack& ack) { OnIllustList(ack); }),
      nullptr);
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateMakeWorld_Image::OnIllustList(const IllustList_Ack& ack) {
  // A refused list leaves the chooser without its InitUI call and the head without its title.
  if (ack.result.err != 0) return;
  netRecv = ack;
  UI::UI_Page_MakeWorld_Image* page = Page();
  std::shared_ptr<WorldNewStateParam> record = Record();
  if (!page || !record) return;
  if (UI::UI_Contents_Writing_New_World* chooser = page->contents) {
    // The callback holds the chooser by a checked reference and the record by shared ownership, so
    // it does nothing once the chooser is gone.
    platform::OwnerRef chooserRef = chooser->Ref();
    chooser->InitUI(this, nullptr, netRecv->illustlist, nullptr, [chooserRef, record] {
      if (auto* c = chooserRef.As<UI::UI_Contents_Writing_New_World>()) c->SetInitCoverImageState(*record);
    });
  }
  if (page->head) page->head->SetContents(UI::eMakeWorldSteps::Image, record->worldName);
}

void StateMakeWorld_Image::OnFrame() {
  UI::UI_Page_MakeWorld_Image* page = Page();
  std::shared_ptr<WorldNewStateParam> record = Record();
  if (!page || !record) return;
  const auto chosen = page->contents ? page->contents->CurrentSelectCoverType() : UI::eSelectCoverType::None;
  // The selection type alone is not enough: Offered with an empty worldImageUrl keeps next off
  // even if worldImage still holds a picture.
  page->SetNextActive((chosen == UI::eSelectCoverType::MyImage && record->worldImage) ||
                      (chosen == UI::eSelectCoverType::Offered && !record->worldImageUrl.empty()));
}

void StateMakeWorld_Image::OnClickNext() {
  if (std::shared_ptr<WorldNewStateParam> record = Record()) PushNextStep<StateMakeWorld_HashTag>(record->Copy());
}

void StateMakeWorld_Image::OpenNormalPopup(const std::string& title, const std::string& content) {
  if (iUI) iUI->OpenPopupNormal(title, content);
}

}  // namespace GameState
