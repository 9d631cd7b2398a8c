/*
 * Lets the user rewrite a world's introduction. OnLoad puts the present text into the field and
 * then starts listening to it, with no server request before the page slides in. Typing raises
 * isModified, after which OnFrame copies the field into param_ and sets the complete button, and
 * completing sends the text from param_.
 */
#include "world/community/make/edit/state_edit_world_introduce.h"

#include "app/controls/zr_input_field.h"
#include "app/views/extension_methods.h"
#include "net/http_connector.h"
#include "net/world_manage_requests.h"
#include "world/community/make/edit/ui_page_edit_world_introduce.h"
#include "world/community/make/ui_contents_make_world_introduce.h"

namespace GameState {

UI::UI_Page_EditWorld_Introduce* StateEditWorld_Introduce::uiPage() const {
  return dynamic_cast<UI::UI_Page_EditWorld_Introduce*>(StepPage());
}

platform::Routine StateEditWorld_Introduce::OnLoad(IGame& game) {
  Set(game);
  param_ = std::dynamic_pointer_cast<WorldNewStateParam>(StateParam);
  if (param_) cachedStateParam = param_;
  UI::UI_Page_EditWorld_Introduce* page = TakeStepPage<UI::UI_Page_EditWorld_Introduce>();
  // Only the page is required. Without a param it still opens, but OnFrame and the request return
  // at once.
  if (!page) co_return;
  ShowStepPage();
  page->SetCompleteActive(false);
  if (UI::UI_Contents_MakeWorld_Introduce* contents = page->introContents) {
    // The old text goes in before the subscription below, so that filling the field does not count
    // as an edit.
    if (param_ && !param_->worldIntroduce.empty()) contents->SetText(param_->worldIntroduce);
    if (contents->inputIntro)
      contents->inputIntro->OnValueChanged().Subscribe(lifetime(), [this](const std::string&) { isModified = true; });
  }
  page->SetCompleteEvent(platform::BindToOwner<>(Ref(), [this] {
    UI::UI_Page_EditWorld_Introduce* p = uiPage();
    if (!p) return;
    if (auto send = saveLatch.Guard(RequestEditIntroduce())) p->StartRoutine(std::move(*send));
  }));
  page->SetFrameEvent(platform::BindToOwner<>(Ref(), [this] { OnFrame(); }));
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

// Nothing is copied until the user has typed. Blank text turns completing off but still replaces a
// stored text: with "abc" stored, a field of two spaces stores the two spaces, while a stored text
// that is already empty stays empty.
void StateEditWorld_Introduce::OnFrame() {
  UI::UI_Page_EditWorld_Introduce* page = uiPage();
  if (!isModified || !page || !page->introContents || !param_) return;
  const std::string text = page->introContents->Text();
  if (ETCExtension::IsNullOrWhiteSpace(text)) {
    page->SetCompleteActive(false);
    if (!param_->worldIntroduce.empty()) param_->worldIntroduce = text;
    return;
  }
  param_->worldIntroduce = text;
  page->SetCompleteActive(true);
}

platform::Routine StateEditWorld_Introduce::RequestEditIntroduce() {
  if (!param_) co_return;
  // OnFrame may rewrite worldIntroduce while the request is out, so the key and the text are
  // copied first and what is sent is the text as it stood when the request began.
  const int32_t worldKey = param_->worldKey;
  const std::string content = param_->worldIntroduce;
  const auto answer =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldIntroEdit, worldKey, content);
  // A refused introduction stays typed on the step.
  if (!Accepted(CodeOf(answer))) co_return;
  FinishEdit(worldKey, false);
}

}  // namespace GameState
