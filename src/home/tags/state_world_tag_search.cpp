/*
 * Opens the worlds of one tag and leaves them again. Loading finds the view, asks for page 1,
 * fills the list, records the opening and slides the view in; further pages are fetched by the
 * view. The title bar's close button and the back key meet in one function, which sends a refresh
 * message and then pops the state. While the resume flag is set, a load refills the list without
 * recording another opening.
 */
#include "home/tags/state_world_tag_search.h"

#include <string>
#include <vector>

#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "home/tags/ui_popup_world_tag_list.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "platform/log/debug.h"
#include "services/agents/firebase_agent.h"

namespace GameState {

using platform::Routine;

UI::UI_Popup_WorldTagList* StateWorldTagSearch::uiPopupTagList() const {
  return static_cast<UI::UI_Popup_WorldTagList*>(uiOwn());
}

Routine StateWorldTagSearch::OnLoad(IGame& game) {
  Set(game);
  auto* view = iUI ? iUI->GetUI<UI::UI_Popup_WorldTagList>() : nullptr;
  SetUiOwn(view);
  if (!view) {
    Debug::LogError("StateWorldTagSearch - UI_Popup_WorldTagList is missing!");
    co_return;
  }
  // Cached now, since StateParam is dropped at the end of the load.
  if (StateParam) SetCachedStateParam(StateParam);
  view->onClose = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  if (HasCmd(StateParam, FIRST_SIBLING))
    view->gameObject().SetAsFirstSibling();
  else if (HasCmd(StateParam, LAST_SIBLING))
    view->gameObject().SetAsLastSibling();

  if (auto tag = std::dynamic_pointer_cast<TagSearchStateParam>(StateParam)) {
    // The view can be destroyed while the reply is on its way, so this reference is checked after
    // the wait, before the view is touched again.
    platform::ObjectRef viewObject(&view->gameObject());
    const auto answer =
        co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldTagSearch, tag->tagKey, 1, kPageSize);
    if (!viewObject) co_return;
    // A refused or failed first page leaves the list empty; the screen still opens.
    if (answer.ok() && answer.reply->result.err == 0)
      view->SetData(tag->tagKey, answer.reply->worlduser.data, "#" + tag->tag);
    if (!isResumeState) LogWorldList(*tag);
  }
  isResumeState = false;
  StateParam.reset();
  view->Show();
  co_await JobPlayTween(view, UI::ETweenDirection::Right_Left);
}

void StateWorldTagSearch::LogWorldList(const TagSearchStateParam& param) {
  std::string preState;
  std::string tabName;
  // The sender is held weakly: if it is gone, pre_state and tab_name go out empty.
  if (StatePtr sender = param.senderState.lock()) {
    preState = std::string(ToString(sender->GameState()));
    if (sender->GameState() == EGameState::Main && iFunction)
      tabName = std::to_string(iFunction->GetMainTabCurrentIndex());
  }
  FirebaseAgent::Instance().LogEvent("world_list", {{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                                    {"list_title", param.tag},
                                                    {"pre_state", preState},
                                                    {"tab_name", tabName},
                                                    {"fm_from", iApp ? iApp->InflowRoute() : std::string()}});
}

Routine StateWorldTagSearch::OnResume() {
  // A reload after the list went fetches page 1 again but is no new opening.
  isResumeState = true;
  // A reload during this call goes through OnLoad, which lowers the flag itself; the line after
  // covers a resume that loads nothing.
  co_await AbstractGameState::OnResume();
  isResumeState = false;
}

void StateWorldTagSearch::Resume() { ReshowOwnPage(); }

void StateWorldTagSearch::Back() { OnClickBack(); }

void StateWorldTagSearch::OnClickBack() {
  // The close button and the back key can both fire in one frame: only the first one leaves.
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  iGameState->SendMessage(RefreshMessage(eRefreshType::WorldCachedData), false);
  // Weak, so the exit callback does not keep this state alive; if the state is gone by then, an
  // empty routine runs instead.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

}  // namespace GameState
