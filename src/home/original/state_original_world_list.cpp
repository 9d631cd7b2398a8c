/*
 * Loads the world list screen of one home module. The loading cover goes up first and stays up
 * through the first request and the slide, so the page arrives with its rows already set; rows
 * past the first page are fetched by the page itself, not by this state. Without a
 * HomeTabStateParam the page slides in with no title or rows set here.
 */
#include "home/original/state_original_world_list.h"

#include "app/controls/ui_contents_total_depth_menu.h"
#include "home/original/ui_page_world_list_original.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"

namespace GameState {

UI::UI_Page_WorldList_Original* StateOriginalWorldList::uiWorldList() const {
  return static_cast<UI::UI_Page_WorldList_Original*>(uiOwn());
}

platform::Routine StateOriginalWorldList::OnLoad(IGame& game) {
  Set(game);
  if (iUI) iUI->ShowLoadingUI(true, true);
  auto* page = iUI ? iUI->GetUI<UI::UI_Page_WorldList_Original>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateOriginalWorldList - UI_Page_WorldList_Original is missing!");
    if (iUI) iUI->HideLoadingUI();
    co_return;
  }
  if (StateParam) SetCachedStateParam(StateParam);
  if (page->topBar) page->topBar->onClose = platform::BindToOwner<>(Ref(), [this] { Back(); });
  page->SetToTweenStartPosition(UI::ETweenDirection::Bottom_Top);
  page->Show();
  if (auto param = std::dynamic_pointer_cast<HomeTabStateParam>(StateParam)) {
    page->SetTitle(param->title);
    // The page may be destroyed while the request is out, so a handle taken before the wait is
    // tested after it, ahead of the next use of the raw pointer.
    platform::ObjectRef pageObject(&page->gameObject());
    // A refused or failed first page leaves the list empty under its title: the screen still opens.
    const auto answer = co_await HttpConnector::Instance().Await(&HomeRequests::ReqHomeModuleDetail_WorldList,
                                                                 param->hometab_key, 1, kFirstPageSize);
    if (!pageObject) {
      if (iUI) iUI->HideLoadingUI();
      co_return;
    }
    if (answer.ok() && answer.reply->result.err == 0) page->SetData(param->hometab_key, answer.reply->worldlist.data);
  }
  StateParam.reset();
  co_await JobPlayTween(page, UI::ETweenDirection::Bottom_Top);
  if (iUI) iUI->HideLoadingUI();
}

void StateOriginalWorldList::Resume() { ReshowOwnPage(); }

}  // namespace GameState
