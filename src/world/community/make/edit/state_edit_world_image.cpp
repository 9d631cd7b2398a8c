/*
 * Lets the user replace a world's cover with a picture of their own or an offered illustration.
 * OnLoad sorts the present cover into one of these kinds, remembers it as the opened one and gives
 * the illustration list to the chooser. On completion HasNewChoice compares param_ with the
 * remembered cover. An own picture is uploaded first to get an address, and from there both kinds
 * go the same way: the address is sent as the world's cover.
 */
#include "world/community/make/edit/state_edit_world_image.h"

#include "kit/upload/picture_upload.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "net/world_manage_requests.h"
#include "world/community/make/edit/ui_contents_edit_world.h"
#include "world/community/make/edit/ui_page_edit_world_image.h"
#include "world/community/make/ui_contents_writing_new_world.h"

namespace GameState {

using UI::eSelectCoverType;

UI::UI_Page_EditWorld_Image* StateEditWorld_Image::uiPage() const {
  return dynamic_cast<UI::UI_Page_EditWorld_Image*>(StepPage());
}

void StateEditWorld_Image::OpenNormalPopup(const std::string& title, const std::string& content) {
  if (iUI) iUI->OpenPopupNormal(title, content);
}

platform::Routine StateEditWorld_Image::OnLoad(IGame& game) {
  Set(game);
  param_ = std::dynamic_pointer_cast<WorldNewStateParam>(StateParam);
  if (param_) cachedStateParam = param_;
  UI::UI_Page_EditWorld_Image* page = TakeStepPage<UI::UI_Page_EditWorld_Image>();
  if (!page || !param_) co_return;
  ShowStepPage();
  // Completing is on from the start, before anything is chosen; RequestEditImage then just closes
  // the step when the cover is unchanged.
  page->SetCompleteActive(true);
  // The address alone decides the kind. A picture that came along with an offered cover is
  // dropped, while for the user's own cover it is kept and may be null.
  if (UI::UI_Contents_Edit_World::IsOfferedCover(param_->worldImageUrl)) {
    param_->worldImageType = eSelectCoverType::Offered;
    param_->worldImage = nullptr;
  } else {
    param_->worldImageType = eSelectCoverType::MyImage;
  }
  // Remembered after the sorting above, so an offered cover is on record without a picture, and
  // before the chooser is set up.
  openedImage = param_->worldImage;
  openedImageUrl = param_->worldImageUrl;
  const auto answer =
      co_await HttpConnector::Instance().Await(&ReadingRequests::ReqIllustList, kWorldIllustType, int32_t{0});
  // Without the list there is no chooser and nothing to complete; back leaves as always.
  if (!uiPage() || CodeOf(answer) != 0) {
    if (uiPage()) Accepted(CodeOf(answer));
    co_return;
  }
  netRecv = *answer.reply;
  if (UI::UI_Contents_Writing_New_World* chooser = page->coverContents) {
    // The callback holds the record itself, so the record stays alive with it, but looks the page
    // up again when it runs, because the page may have gone by then.
    std::shared_ptr<WorldNewStateParam> record = param_;
    chooser->InitUI(nullptr, this, netRecv->illustlist, nullptr, platform::BindToOwner<>(Ref(), [this, record] {
                      if (UI::UI_Page_EditWorld_Image* p = uiPage(); p && p->coverContents)
                        p->coverContents->SetInitCoverImageState(*record);
                    }));
  }
  page->SetCompleteEvent(platform::BindToOwner<>(Ref(), [this] {
    UI::UI_Page_EditWorld_Image* p = uiPage();
    if (!p) return;
    if (auto send = saveLatch.Guard(RequestEditImage())) p->StartRoutine(std::move(*send));
  }));
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

// An own picture is compared by object and not by content, so the same image loaded again as
// another texture counts as new, and a null picture never does. An offered cover is new when its
// address differs, which also covers a change from an own picture to an illustration.
bool StateEditWorld_Image::HasNewChoice() const {
  if (!param_) return false;
  if (param_->worldImageType == eSelectCoverType::MyImage)
    return param_->worldImage && param_->worldImage != openedImage;
  return param_->worldImageUrl != openedImageUrl;
}

platform::Routine StateEditWorld_Image::RequestEditImage() {
  if (!param_) co_return;
  // Nothing new chosen: nothing to send, and no pooled picture to upload again.
  if (!HasNewChoice()) {
    PopState();
    co_return;
  }
  const int32_t worldKey = param_->worldKey;
  if (param_->worldImageType == eSelectCoverType::MyImage) {
    // Keeps the picture alive during the upload even if param_ gets another one meanwhile.
    const std::shared_ptr<const platform::Texture> picture = param_->worldImage;
    const auto upload = co_await UploadPicture(kUploadType, picture);
    // A refused upload ends the attempt here: the world's cover request is not sent and the old
    // address stays in param_.
    if (!Accepted(AnswerCode(upload))) co_return;
    param_->worldImageUrl = upload.reply->img_url;
  }
  // Copied before the request, so a choice made while it is out does not change what is sent.
  const std::string address = param_->worldImageUrl;
  const auto answer =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldImageEdit, worldKey, address);
  if (!Accepted(CodeOf(answer))) co_return;
  FinishEdit(worldKey, false);
}

}  // namespace GameState
