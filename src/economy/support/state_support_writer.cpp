/*
 * Shows the support items that can be sent to one writer and keeps the writer's parameter so the
 * list can be fetched again. A refresh message reloads at once while the page is visible, and
 * otherwise sets needRefresh for the next resume. Resume and OnResume both go through
 * ResumeProcess, which shows the page before it starts a due reload.
 */
#include "economy/support/state_support_writer.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/states/state_messages.h"
#include "economy/support/ui_page_support_item_list.h"
#include "platform/log/debug.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_SupportItem_List;

void StateSupportWriter::Init(IGame& game) {
  AbstractGameState::Init(game);
  // While the popup is open the list is hidden, and the key is the popup's.
  SetBackKeyEvent([this] {
    UI_Page_SupportItem_List* page = uiItemList();
    return page && page->gameObject().activeInHierarchy();
  });
}

void StateSupportWriter::SetOwnUI() { SetUiOwn(uiItemList()); }

void StateSupportWriter::OnReceiveMessage(const AbstractStateMessage& message) {
  const auto* refresh = dynamic_cast<const RefreshMessage*>(&message);
  if (!refresh || refresh->target != eRefreshType::SupportItemList) return;
  UI_Page_SupportItem_List* page = uiItemList();
  if (page && page->gameObject().activeInHierarchy()) {
    ReloadList();
    return;
  }
  // A flag and not a count: two messages while the page is hidden lead to one reload.
  needRefresh = true;
}

void StateSupportWriter::Resume() { ResumeProcess(); }

platform::Routine StateSupportWriter::OnResume() {
  co_await platform::NextFrame();
  ResumeProcess();
}

void StateSupportWriter::ResumeProcess() {
  UI_Page_SupportItem_List* page = uiItemList();
  if (!page) return;
  page->Show();
  if (!needRefresh) return;
  needRefresh = false;
  ReloadList();
}

void StateSupportWriter::ReloadList() {
  UI_Page_SupportItem_List* page = uiItemList();
  // Without a writer parameter there is nobody to load the list for, so the reload is skipped.
  if (!page || !writerParam_) return;
  page->StartRoutine(page->LoadItems(writerParam_->writerUserKey, writerParam_->writerName));
}

platform::Routine StateSupportWriter::OnLoad(IGame& game) {
  Set(game);
  co_await page_.Acquire(iUI, ETweenDirection::Right_Left, [this](UI_Page_SupportItem_List& page) {
    if (page.TopBar()) page.TopBar()->onClickBack = BackOf(weak_from_this());
  });
  UI_Page_SupportItem_List* page = uiItemList();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateSupportWriter - UI_Page_SupportItem_List is missing!");
    co_return;
  }
  if (StateParam && StateParam->Has(FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  // The cast gives null for a parameter of another type; the page then still opens, but without
  // loading items.
  writerParam_ = std::dynamic_pointer_cast<SupportWriterStateParam>(StateParam);
  page->Show();
  // Awaited, so the slide-in below starts after the item request has finished.
  if (writerParam_) co_await page->LoadItems(writerParam_->writerUserKey, writerParam_->writerName);
  // writerParam_ holds its own shared reference, so the writer's key and name outlive this reset
  // for later reloads.
  StateParam.reset();
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

}  // namespace GameState
