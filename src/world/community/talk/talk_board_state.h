#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "app/states/state_messages.h"
#include "app/states/world_join_message.h"
#include "net/messages/world_home_messages.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "platform/scene/game_object.h"

namespace GameState {

// What the talk board and its reply screen do alike: take their page and bind its back button, load its first
// page on the parameter's world, reload after a sign-in or a pull, ask the role again on every return, and follow
// a join. PageT is the page; ParamT, the parameter with worldKey and worldRole.
template <class PageT, class ParamT>
class TalkBoardState : public AbstractGameState {
 public:
  // The page while it exists.
  PageT* Page() const { return uiPageObject ? uiPage : nullptr; }
  int32_t WorldKey() const { return worldKey; }
  eWorldRole WorldRole() const { return worldRole; }

  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    ErrorWhenLoad = 0;
    if (!Page()) co_await AcquirePage();
    if (!Page()) {
      Debug::LogError(std::string(ToString(GameState())) + " - " + std::string(PageT::kTypeName) + " is missing!");
      co_return;
    }
    cachedStateParam = StateParam;
    if (StateParam) PlacePage();
    // Shown whatever it was opened with, so that its entry tween plays and the load ends.
    Page()->Show();
    if (auto param = std::dynamic_pointer_cast<ParamT>(StateParam)) {
      worldKey = param->worldKey;
      worldRole = param->worldRole;
      if (!isReload && !param->Has(STOP_TWEENING)) Page()->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
      // A refused first page leaves the page as it was; the load still ends.
      co_await LoadFirstPage(param);
    }
    if (!isReload) {
      co_await JobPlayTween(Page(), UI::ETweenDirection::Right_Left);
    } else {
      isReload = false;
      if (Page()) Page()->CompleteReload();
    }
  }

  platform::Routine OnResume() override {
    if (!Page() || isNeedRefresh) {
      isNeedRefresh = false;
      co_await Reload();
    } else {
      if (iUI) iUI->HideLoadingUI();
      Page()->Show();
      OnShownAgain();
    }
    const RequestAnswer<WorldRole_Ack> answer =
        co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldRole, worldKey);
    if (!Page()) co_return;
    if (answer.ok() && answer.reply->result.err == 0) {
      worldRole = static_cast<eWorldRole>(answer.reply->role);
      Page()->SetWorldRole(worldRole);
    }
    OnRoleRefreshed();
  }

  void Pause() override { HideUI(); }
  void Resume() override {
    if (PageT* page = Page()) page->Show();
  }

  void Dispose(bool disposing) override {
    AbstractGameState::Dispose(disposing);
    uiPage = nullptr;
    uiPageObject = nullptr;
  }

  // The top bar's back button.
  void OnClickBack() {
    if (iGameState && !iGameState->IsCurrent(this)) return;
    Back();
  }

 protected:
  // Asks the first page and hands it to the page.
  virtual platform::Routine LoadFirstPage(std::shared_ptr<ParamT> param) = 0;
  // The page shows again without a reload.
  virtual void OnShownAgain() {}
  // The return to the front is done, the role asked again.
  virtual void OnRoleRefreshed() {}
  // The page was just taken: the state binds what else it hears from it.
  virtual void OnPageTaken(PageT&) {}

  // The messages both screens hear: a sign-in reloads on the next return, a pull reloads now, a join makes the
  // user a member. True when the message was one of these.
  bool OnBoardMessage(const AbstractStateMessage& message, eReloadTarget reloadTarget) {
    if (dynamic_cast<const LoginMessage*>(&message)) {
      isNeedRefresh = true;
      return true;
    }
    if (const auto* reload = dynamic_cast<const ReloadMessage*>(&message)) {
      if (reload->target == reloadTarget && Page() && iUI) {
        isReload = true;
        iUI->SurrogateMono().StartRoutine(ReloadOf(weak_from_this()));
      }
      return true;
    }
    if (const auto* join = dynamic_cast<const WorldJoinMessage*>(&message)) {
      if (join->world_key == worldKey && join->result == WorldJoinMessage::eResult::Joined) {
        worldRole = eWorldRole::Creator;
        if (auto cached = std::dynamic_pointer_cast<ParamT>(cachedStateParam)) cached->worldRole = eWorldRole::Creator;
      }
      return true;
    }
    return false;
  }

  PageT* uiPage = nullptr;
  platform::ObjectRef uiPageObject;
  int32_t worldKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  // The current load reloads a shown page: no entry tween, the pull-to-refresh ends instead.
  bool isReload = false;
  // A sign-in happened while the page was beneath another screen: it reloads on its return.
  bool isNeedRefresh = false;

 private:
  // A reload of a state that may be gone by the time it starts.
  static platform::Routine ReloadOf(std::weak_ptr<AbstractGameState> weak) {
    std::shared_ptr<AbstractGameState> self = weak.lock();
    if (self) co_await self->Reload();
  }

  platform::Routine AcquirePage() {
    if (!iUI) co_return;
    uiPage = co_await iUI->GetUIAsyc<PageT>();
    uiPageObject = uiPage ? &uiPage->gameObject() : nullptr;
    SetUiOwn(uiPage);
    if (!uiPage) co_return;
    if (UI::UI_Contents_MainMenuBar* bar = uiPage->TopBar())
      bar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
    OnPageTaken(*uiPage);
  }

  void PlacePage() {
    platform::GameObject& go = Page()->gameObject();
    if (StateParam->Has(FIRST_SIBLING))
      go.SetAsFirstSibling();
    else if (StateParam->Has(LAST_SIBLING))
      go.SetAsLastSibling();
  }
};

}  // namespace GameState
