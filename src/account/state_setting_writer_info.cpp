/*
 * Shows the writer's record on a page and renews it on request. OnLoad draws from the record
 * loaded beforehand and sends nothing itself; Refresh fetches the record, stores it in iUser and
 * has InitPage draw the rows again.
 */
#include "account/state_setting_writer_info.h"

#include "account/ui_page_settings_writer_info.h"
#include "app/host/i_world.h"
#include "net/messages/service_messages.h"
#include "net/service_requests.h"
#include "platform/log/debug.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Settings_WriterInfo;

UI_Page_Settings_WriterInfo* StateSettingWriterInfo::stateUI() const {
  return dynamic_cast<UI_Page_Settings_WriterInfo*>(uiOwn());
}

Routine StateSettingWriterInfo::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI_Page_Settings_WriterInfo>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateSettingWriterInfo - UI_Page_Settings_WriterInfo is missing!");
    co_return;
  }
  page->InitPage();
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateSettingWriterInfo::Refresh() {
  // Asked on behalf of this screen: the edit popup that calls it is destroyed at once.
  platform::AmbientOwner::Scope scope(Ref());
  ServiceRequests::ReqWriterInfo(
      platform::BindToOwner<const WriterInfo_Ack&>(Ref(),
                                                   [this](const WriterInfo_Ack& ack) {
                                                     // A refused answer leaves the stored record and the
                                                     // rows as they were.
                                                     if (ack.result.err != 0) return;
                                                     if (iUser) iUser->SetWriterUserInfo(ack.book_writer);
                                                     // The page is looked up when the answer comes, as it
                                                     // may be gone by then; the record is stored first,
                                                     // so the new rows can show it.
                                                     if (auto* page = stateUI()) page->InitPage();
                                                   }),
      nullptr);
}

}  // namespace GameState
