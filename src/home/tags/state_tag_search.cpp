#include "home/tags/state_tag_search.h"

#include <memory>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "home/tags/ui_popup_tag_list.h"
#include "net/home_requests.h"
#include "net/http_connector.h"

namespace GameState {

UI::UI_Popup_TagList* StateTagSearch::Popup() const {
  platform::GameObject* go = uiPopupTagList.get();
  return go && !go->destroyPending() ? go->GetComponent<UI::UI_Popup_TagList>() : nullptr;
}

platform::Routine StateTagSearch::OnLoad(IGame& game) {
  Set(game);
  if (!iUI) co_return;
  // Taken at once, as the other screens take their pages: a view that cannot be had ends the load.
  if (auto* view = iUI->GetUI<UI::UI_Popup_TagList>()) uiPopupTagList = &view->gameObject();
  UI::UI_Popup_TagList* popup = Popup();
  if (!popup) co_return;

  cachedSateParam_ = StateParam;
  // Coming back from a child screen loads the state again with it, however the state was opened.
  if (StateParam) SetCachedStateParam(StateParam);
  std::shared_ptr<TagSearchStateParam> tagParam = std::dynamic_pointer_cast<TagSearchStateParam>(StateParam);
  if (HasCmd(StateParam, FIRST_SIBLING)) popup->gameObject().SetAsFirstSibling();
  StateParam = nullptr;
  if (tagParam) {
    auto answer = co_await HttpConnector::Instance().Await(&HomeRequests::ReqMainTagWorldList, tagParam->tagKey, 1,
                                                           UI::UI_Popup_TagList::kPageSize);
    popup = Popup();
    if (!popup) co_return;
    // A failed or refused first page leaves the popup empty and the load ends.
    const bool ok = answer.ok() && answer.reply->result.err == 0;
    popup->SetData(tagParam->tagKey, tagParam->tag,
                   ok ? answer.reply->worldlist.data : std::vector<WorldViewStructure>{});
  }
  // Whatever came, the popup is shown and closing it leaves the screen.
  popup->Show();
  if (UI::UI_Contents_TotalDepthMenu* bar = popup->TopBar())
    bar->onClose = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  co_await JobPlayTween(popup, UI::ETweenDirection::Right_Left);
}

void StateTagSearch::OnClickBack() {
  if (!iGameState) return;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(5), [weak]() -> platform::Routine {
    if (auto self = std::static_pointer_cast<StateTagSearch>(weak.lock())) return self->OnEndPopState();
    return platform::Routine();
  });
}

platform::Routine StateTagSearch::OnEndPopState() {
  if (UI::UI_Popup_TagList* popup = Popup()) co_await popup->PlayReverse_TP(false);
}

void StateTagSearch::Resume() {
  if (UI::UI_Popup_TagList* popup = Popup()) popup->Show();
}

void StateTagSearch::Dispose(bool disposing) {
  AbstractGameState::Dispose(disposing);
  // Left behind, the popup would stay bound to the ended state and keep the back key from the screen below.
  if (UI::UI_Popup_TagList* popup = Popup()) {
    if (iUI) iUI->DestroyUI(popup);
  }
  uiPopupTagList = nullptr;
}

}  // namespace GameState
