#include "writing/novels/wizard/title/state_make_novel_with.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_outlink.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "writing/novels/wizard/title/outlink_address.h"
#include "writing/novels/wizard/title/state_make_novel_title.h"
#include "writing/novels/wizard/title/ui_page_make_novel_with.h"

namespace GameState {

using platform::Routine;

Routine StateMakeNovel_With::OnLoad(IGame& game) {
  Set(game);
  TakeRecord();
  if (!cachedStateParam) {
    // Nothing to link without the wizard's record: the failed load drops the step.
    Debug::LogError("StateMakeNovel_With - opened without the wizard's record");
    ErrorWhenLoad = -1;
    co_return;
  }
  if (!outlinkDomainList) co_await JobLoadDomains();
  if (disposed) co_return;
  cachedStateParam->isFromWorldView = IsFromWorldView();
  co_await TakePage(stateUI);
  if (!stateUI) co_return;
  BindBar(stateUI->topBar, [this] { OnClickNext(); });
  stateUI->InitPage(*this);
  // Opened for a known world this is the first step: there is no step to go back to.
  if (cachedStateParam && cachedStateParam->isFromWorldView && stateUI->topBar) stateUI->topBar->onClickPrev = nullptr;
  if (stateUI->header && cachedStateParam)
    FillHead(*stateUI->header, eMakeNovelSteps::Title, cachedStateParam->worldName,
             TxtMgr::Get("Alert_MakeNovel_SelectWith_Desc"));
  stateUI->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  stateUI->Show();
  co_await JobPlayTween(stateUI, UI::ETweenDirection::Right_Left);
}

Routine StateMakeNovel_With::JobLoadDomains() {
  // Without a session the list cannot be had (the request would only end in the sign-in popup): none is approved.
  if (!iUser || !iUser->HasToken()) {
    outlinkDomainList.emplace();
    co_return;
  }
  UI::RequestCover cover(iUI);
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqBookWhiteDomain);
  // A list that does not come is an empty one: the step goes on, and only an unlinked novel passes it.
  if (answer.ok() && answer.reply->result.err == 0) {
    outlinkDomainList = answer.reply->bookwhitedomain;
  } else {
    Debug::LogError("StateMakeNovel_With - the approved sites did not load; none is approved");
    outlinkDomainList.emplace();
  }
}

bool StateMakeNovel_With::IsFromWorldView() const {
  const StatePtr sender = StateParam ? StateParam->senderState.lock() : nullptr;
  return sender && sender->GameState() == EGameState::WorldHome;
}

bool StateMakeNovel_With::IsValidURL() const {
  if (!cachedStateParam || !cachedStateParam->isWith) return true;
  if (!outlinkDomainList || !stateUI) return false;
  return OutlinkAddress::IsListed(stateUI->withURL(), *outlinkDomainList);
}

void StateMakeNovel_With::OnChooseWith(bool isWith) {
  WriteBack([isWith](MakeNovelStateParam& record) {
    record.isCheckedWithSelect = true;
    record.isWith = isWith;
  });
}

void StateMakeNovel_With::OnClickQuestion() {
  if (!iUI) return;
  if (auto* popup = iUI->ShowUI<UI::UI_Popup_Outlink>())
    popup->InitPopup(outlinkDomainList ? *outlinkDomainList : std::vector<BookWhiteDomain_Ack>{});
}

void StateMakeNovel_With::OnClickNext() {
  if (!stateUI || !stateUI->IsNextShown() || !cachedStateParam) return;
  if (!IsValidURL()) {
    stateUI->SetInvalid();
    if (iUI)
      iUI->OpenPopupNormal(TxtMgr::Get("Alert_MakeNovel_With_Url_Error_Title"),
                           TxtMgr::Get("Alert_MakeNovel_With_Url_Error_Desc"));
    return;
  }
  // An unlinked novel leads nowhere, whatever is left in the address field.
  const std::string address = cachedStateParam->isWith ? stateUI->withURL() : std::string();
  WriteBack([&address](MakeNovelStateParam& record) { record.withUrl = address; });
  PushNext<StateMakeNovel_Title>();
}

}  // namespace GameState
