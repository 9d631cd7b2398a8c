/*
 * Edits one world's name in a step page: the typed name is checked with the server, then saved
 * under the world's key. A change of the input sets isEditStart and clears isWorldNameChecked; a
 * successful check sets the latter, and the complete tap refuses to save without it. OnFrame
 * separately derives the buttons' looks from the text, so an active complete button does not mean
 * that the name was checked. An accepted save ends in FinishEdit, while a refusal leaves the page
 * open.
 */
#include "world/community/make/edit/state_edit_world_name.h"

#include "app/controls/zr_input_field.h"
#include "app/views/extension_methods.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "net/world_manage_requests.h"
#include "world/community/make/edit/ui_page_edit_world_name.h"
#include "world/community/make/ui_contents_make_world_name.h"

namespace GameState {

namespace {

// The check's answer for a name someone else has.
constexpr int kNameTaken = 2;

}  // namespace

UI::UI_Page_EditWorld_Name* StateEditWorld_Name::uiPage() const {
  return dynamic_cast<UI::UI_Page_EditWorld_Name*>(StepPage());
}

platform::Routine StateEditWorld_Name::OnLoad(IGame& game) {
  Set(game);
  param_ = std::dynamic_pointer_cast<EditWorldNameStateParam>(StateParam);
  if (param_) cachedStateParam = param_;
  UI::UI_Page_EditWorld_Name* page = TakeStepPage<UI::UI_Page_EditWorld_Name>();
  if (!page) co_return;
  ShowStepPage();
  page->SetCompleteActive(false);
  page->SetCompleteEvent(platform::BindToOwner<>(Ref(), [this] { OnClickComplete(); }));
  page->SetFrameEvent(platform::BindToOwner<>(Ref(), [this] { OnFrame(); }));
  if (UI::UI_Contents_MakeWorld_Name* contents = page->nameContents) {
    // The check runs on every tap, also in its disabled look: a name typed back to the current one needs it.
    contents->onClickCheck = platform::BindToOwner<>(Ref(), [this] {
      if (UI::UI_Page_EditWorld_Name* p = uiPage()) p->StartRoutine(RequestWorldTitleCheck(p->nameContents->Text()));
    });
    if (contents->inputName) {
      // Filled before the subscription below, so putting in the current name does not count as an
      // edit.
      contents->inputName->SetText(param_ ? param_->worldName : std::string());
      contents->inputName->OnValueChanged().Subscribe(lifetime(), [this](const std::string&) {
        isEditStart = true;
        isWorldNameChecked = false;
      });
    }
  }
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateEditWorld_Name::OnFrame() {
  UI::UI_Page_EditWorld_Name* page = uiPage();
  if (!page || !page->nameContents) return;
  const std::string text = page->nameContents->Text();
  const std::string current = param_ ? param_->worldName : std::string();
  // With "안개 도서관" as the current name, typing "안개 서고" turns both on, clearing the input leaves the
  // check on and complete off, and typing the current name back turns both off. An empty current
  // name is not compared.
  if (!isEditStart || (!current.empty() && current == text)) {
    page->nameContents->SetCheckEnabledLook(false);
    page->SetCompleteActive(false);
  } else {
    page->nameContents->SetCheckEnabledLook(true);
    page->SetCompleteActive(!text.empty());
  }
}

platform::Routine StateEditWorld_Name::RequestWorldTitleCheck(std::string title) {
  if (ETCExtension::IsNullOrWhiteSpace(title)) {
    OpenTitlePopup("Alert_Empty_String");
    co_return;
  }
  // front() needs a non-empty string, so the blank test has to come first. A trailing space
  // passes: "별빛 " is sent as typed.
  if (title.front() == ' ') {
    OpenTitlePopup("Alert_Withspace_String");
    co_return;
  }
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldTitleCheck, title);
  const int err = CodeOf(answer);
  // Tested before Accepted, which would pass this code to the common error handling instead of the
  // duplicate popup.
  if (err == kNameTaken) {
    OpenTitlePopup("Alert_Dup_World_Name");
    co_return;
  }
  if (!Accepted(err)) co_return;
  OpenTitlePopup("Alert_World_Name_Valid");
  isWorldNameChecked = true;
}

void StateEditWorld_Name::OnClickComplete() {
  UI::UI_Page_EditWorld_Name* page = uiPage();
  if (!page || !page->nameContents) return;
  if (!isWorldNameChecked) {
    OpenTitlePopup("Alert_Need_World_Name_Dup");
    return;
  }
  // When the latch gives nothing back, the tap is dropped without a message.
  if (auto send = saveLatch.Guard(RequestEditWorldName(page->nameContents->Text())))
    page->StartRoutine(std::move(*send));
}

platform::Routine StateEditWorld_Name::RequestEditWorldName(std::string worldName) {
  if (!param_) co_return;
  const int32_t worldKey = param_->worldKey;
  const auto answer =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldNameEdit, worldKey, worldName);
  // A refused name stays typed on the step.
  if (!Accepted(CodeOf(answer))) co_return;
  FinishEdit(worldKey, true);
}

}  // namespace GameState
