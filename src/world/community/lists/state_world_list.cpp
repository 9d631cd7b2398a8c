/*
 * Loads page 1 of one kind of world list, hands its rows to the page and slides that page in. The
 * record in StateParam picks the list; without a WorldListStateParam, or with an unknown type in
 * it, the page is still shown but nothing is asked. OnReceiveMessage raises needRefresh, and
 * OnResume turns it into a reload.
 */
#include "world/community/lists/state_world_list.h"

#include <memory>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/states/state_messages.h"
#include "platform/log/debug.h"
#include "world/community/lists/ui_page_world_list.h"
#include "world/community/lists/world_list_request.h"
#include "world/community/pop_to_parent.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_WorldList;

UI_Page_WorldList* StateWorldList::uiPageWorldList() const { return static_cast<UI_Page_WorldList*>(uiOwn()); }

void StateWorldList::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (auto* refresh = dynamic_cast<const RefreshMessage*>(&message);
      refresh && refresh->target == eRefreshType::WorldDetail)
    needRefresh = true;
}

void StateWorldList::Resume() { ReshowOwnPage(); }

platform::Routine StateWorldList::OnResume() {
  // A missing page counts like a refresh. The reload is requested before the base resume runs.
  if (!uiPageWorldList() || needRefresh) {
    needRefresh = false;
    SetNeedReload(true);
  }
  co_await AbstractGameState::OnResume();
}

platform::Routine StateWorldList::OnLoad(IGame& game) {
  Set(game);
  UI_Page_WorldList* page = uiPageWorldList();
  // A load that finds a page already set on the state keeps it.
  if (!page) {
    page = iUI ? iUI->GetUI<UI_Page_WorldList>() : nullptr;
    SetUiOwn(page);
  }
  if (!page) {
    Debug::LogError("StateWorldList - UI_Page_WorldList is missing!");
    co_return;
  }
  if (page->TopBar()) page->TopBar()->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  if (StateParam) {
    if (HasCmd(StateParam, FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
    // StateParam is reset at the end of the load; the cached copy keeps the record beyond that.
    SetCachedStateParam(StateParam);
  }
  if (auto param = std::dynamic_pointer_cast<WorldListStateParam>(StateParam)) {
    const eWorldListType type = param->type;
    const bool own = type == eWorldListType::Own_Owner || type == eWorldListType::Own_Join;
    const bool other = type == eWorldListType::Other_Owner || type == eWorldListType::Other_Join;
    if (!own && !other) {
      Debug::LogErrorFormat("invalid param:{0}", static_cast<int>(type));
    } else {
      // Other users' lists never include restricted worlds, and own lists carry user key 0.
      // Other_Join with isIncludeRestrict true and key 9002 fetches with false and 9002.
      const bool include = own && param->isIncludeRestrict;
      const int32_t userKey = own ? 0 : param->user_key;
      const WorldListPage first = co_await WorldListRequest::Fetch(type, include, userKey, 1);
      // The page may have gone during the wait, so the pointer is read again before use.
      page = uiPageWorldList();
      if (!page) co_return;
      // A refused first page shows the list empty and says why; a failed one only empty.
      page->SetData(first.ok() ? first.rows : std::vector<WorldViewStructure>{}, type, include, iUI, userKey);
      if (first.replied && first.err != 0 && iUI) iUI->HandleCommonError(first.err);
    }
  }
  // Shown whatever came: a hidden page would never end its entry slide.
  page->Show();
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
  StateParam.reset();
}

void StateWorldList::OnClickBack() { PopToParent(*this, iGameState); }

platform::Routine StateWorldList::OnEndPopState() {
  if (UI_Page_WorldList* page = uiPageWorldList()) co_await page->PlayReverse_TP(false);
}

}  // namespace GameState
