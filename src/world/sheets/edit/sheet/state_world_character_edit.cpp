/*
 * Supplies the two steps a character sheet needs on top of SheetEditState: getting its page and
 * asking the server for the sheet. The rest of the editor's flow is inherited.
 */
#include "world/sheets/edit/sheet/state_world_character_edit.h"

#include "net/http_connector.h"
#include "net/world_requests.h"
#include "world/sheets/edit/sheet/ui_page_world_category_edit_v2.h"

namespace GameState {

platform::Routine StateWorldCharacterEdit::AcquirePage() {
  co_await ownedPage_.Acquire(iUI, UI::ETweenDirection::Right_Left, nullptr);
  // The page has to be acquired before the base class can be given it, hence the await first.
  SetPage(ownedPage_.get());
}

platform::Routine StateWorldCharacterEdit::SendCheck(std::shared_ptr<RequestAnswer<WorldCharacterComponents_Ack>> out) {
  const int32_t listKey = wceStateParam->world_list_key;
  const int32_t pageKey = wceStateParam->world_list_detail_key;
  *out = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldCharacterCheck, listKey, pageKey);
}

}  // namespace GameState
