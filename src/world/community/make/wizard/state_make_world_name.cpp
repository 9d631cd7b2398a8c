/*
 * Runs the wizard's first step, where a typed name must pass the duplicate check before the cover
 * step opens. RequestWorldTitleCheck writes an accepted name to the step's record and sets
 * isWorldNameChecked; OnFrame compares the field with that record on each frame and withdraws the
 * flag when they differ. OnClickNext relies on the flag and passes on a copy of the record. The
 * share or alone choice goes straight into the current state's record, with a confirmation only
 * for the change to alone.
 */
#include "world/community/make/wizard/state_make_world_name.h"

#include "app/host/i_world.h"
#include "app/views/extension_methods.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "world/community/make/ui_contents_make_world_name.h"
#include "world/community/make/wizard/made_world_memo.h"
#include "world/community/make/wizard/state_make_world_image.h"
#include "world/community/make/wizard/ui_contents_make_world_head.h"
#include "world/community/make/wizard/ui_page_make_world_name.h"

namespace GameState {

UI::UI_Page_MakeWorld_Name* StateMakeWorld_Name::Page() const {
  return dynamic_cast<UI::UI_Page_MakeWorld_Name*>(StepPage());
}

platform::Routine StateMakeWorld_Name::OnLoad(IGame& game) {
  Set(game);
  UI::UI_Page_MakeWorld_Name* page = nullptr;
  co_await AcquireStepPage(page);
  if (!page) co_return;
  WireBackAndPrevious();
  page->Show();
  if (page->head) page->head->SetContents(UI::eMakeWorldSteps::Title, TxtMgr::Get("Title_MakeWorld_Name"));
  page->SetNextActive(false);
  page->SetNextEvent(platform::BindToOwner<>(Ref(), [this] { OnClickNext(); }));
  page->SetFrameEvent(platform::BindToOwner<>(Ref(), [this] { OnFrame(); }));
  if (UI::UI_Contents_MakeWorld_Name* contents = page->contents) {
    contents->onClickCheck = platform::BindToOwner<>(Ref(), [this] {
      // The page is looked up at the tap and runs the check as its own routine, with the text as
      // it stands at that moment.
      if (UI::UI_Page_MakeWorld_Name* p = Page()) p->StartRoutine(RequestWorldTitleCheck(p->contents->Text()));
    });
    contents->onClickShare = platform::BindToOwner<>(Ref(), [this] { OnClickShare(); });
    contents->onClickAlone = platform::BindToOwner<>(Ref(), [this] { OnClickAlone(); });
    // The buttons start from the record, so a choice it already carries is shown again.
    if (auto record = Record()) contents->SetShareSelected(record->isShareWorld);
  }
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

// The title is taken by value because it is used again after the await, when the field may already
// hold other text.
platform::Routine StateMakeWorld_Name::RequestWorldTitleCheck(std::string title) {
  if (ETCExtension::IsNullOrWhiteSpace(title)) {
    OpenTitlePopup("Alert_Empty_String");
    co_return;
  }
  // Reading front() relies on the blank test above having turned away an empty title. Only a
  // leading space is refused here: " Rome" stops, while "Rome " goes on to the server.
  if (title.front() == ' ') {
    OpenTitlePopup("Alert_Withspace_String");
    co_return;
  }
  const RequestAnswer<Default_Ack> answer =
      co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldTitleCheck, title);
  // Network and server failures are the request layer's to show.
  if (!answer.ok()) co_return;
  const int err = answer.reply->result.err;
  // A taken name passes both tests when the memo holds it. For example, err 2 with a matching memo
  // is accepted like err 0, err 2 without one opens the duplicate popup, and err 5 goes to the
  // common error.
  if (err == kTitleTaken && !IsMadeWorldName(title)) {
    OpenTitlePopup("Alert_Dup_World_Name");
    co_return;
  }
  if (err != 0 && err != kTitleTaken) {
    ShowCommonError(err);
    co_return;
  }
  OpenTitlePopup("Alert_World_Name_Valid");
  // The name has to be stored along with the flag: OnFrame clears the flag as soon as the record's
  // name is empty or differs from the field. If the user typed on during the request, the next
  // frame therefore withdraws the check.
  if (auto record = Record()) record->worldName = title;
  isWorldNameChecked = true;
}

// The user's own world that an earlier try made and never opened holds its name for the wizard to finish it.
bool StateMakeWorld_Name::IsMadeWorldName(const std::string& title) const {
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  // Without a user the key falls back to 0, the same fallback the introduction step uses when it
  // saves the memo.
  const std::optional<MadeWorldMemo> memo = MadeWorldMemo::Load(user ? user->user_key : 0);
  return memo && memo->worldName == title;
}

void StateMakeWorld_Name::OnFrame() {
  UI::UI_Page_MakeWorld_Name* page = Page();
  auto record = Record();
  if (!page || !page->contents || !record) return;
  const std::string text = page->contents->Text();
  if (record->worldName.empty()) {
    page->contents->SetCheckEnabledLook(true);
    isWorldNameChecked = false;
  } else if (record->worldName == text) {
    page->contents->SetCheckEnabledLook(false);
  } else {
    // The record keeps the last accepted name, so after "Rome" passed, typing "Romea" ends up here
    // and asks for a new check.
    page->contents->SetCheckEnabledLook(true);
    isWorldNameChecked = false;
  }
  // Any text enables next, checked or not; OnClickNext is what stops an unchecked name and tells
  // the user why.
  page->SetNextActive(!text.empty());
}

void StateMakeWorld_Name::OnClickNext() {
  UI::UI_Page_MakeWorld_Name* page = Page();
  auto record = Record();
  if (!page || !page->contents || !record) return;
  if (!isWorldNameChecked) {
    OpenTitlePopup("Alert_Need_World_Name_Dup");
    return;
  }
  // The field's text goes into the copy only, so this step's own record stays as the check left
  // it.
  std::shared_ptr<WorldNewStateParam> copy = record->Copy();
  copy->worldName = page->contents->Text();
  PushNextStep<StateMakeWorld_Image>(std::move(copy));
}

// ---- share or alone -------------------------------------------------------------------------------

namespace {

// The choice acts only while the current screen carries a make-world record.
std::shared_ptr<WorldNewStateParam> CurrentRecord(IGameState* states) {
  AbstractGameState* current = states ? states->CurrentState() : nullptr;
  return current ? std::dynamic_pointer_cast<WorldNewStateParam>(current->StateParam) : nullptr;
}

}  // namespace

void StateMakeWorld_Name::OnClickShare() {
  UI::UI_Page_MakeWorld_Name* page = Page();
  auto record = CurrentRecord(iGameState);
  if (!page || !page->contents || !record) return;
  // Choosing share needs no confirmation, and tapping it again merely writes the same value to the
  // record.
  if (!page->contents->IsShareSelected()) page->contents->SetShareSelected(true);
  record->isShareWorld = page->contents->IsShareSelected();
}

void StateMakeWorld_Name::OnClickAlone() {
  UI::UI_Page_MakeWorld_Name* page = Page();
  auto record = CurrentRecord(iGameState);
  if (!page || !page->contents || !record || !iUI) return;
  // With alone already chosen there is nothing to confirm.
  if (!page->contents->IsShareSelected()) return;
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Title_Change_To_Alone_World"),
                        TxtMgr::Get("Alert_Desc_Change_To_Alone_World"), TxtMgr::Get("Alert_Button_Change_To_Alone"),
                        TxtMgr::Get("Alert_Button_Change_To_Share"),
                        platform::BindToOwner<UI::ePopupResult>(Ref(), [this, record](UI::ePopupResult result) {
                          // The page is looked up again because it may have gone while the popup
                          // was open. The record is the one that was current at the tap, kept
                          // alive by the capture.
                          UI::UI_Page_MakeWorld_Name* p = Page();
                          if (result != UI::ePopupResult::Yes || !p || !p->contents) return;
                          p->contents->SetShareSelected(false);
                          record->isShareWorld = false;
                        }));
}

}  // namespace GameState
