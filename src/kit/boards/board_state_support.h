#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/abstract_game_state.h"
#include "app/states/state_messages.h"
#include "net/request_answer.h"
#include "platform/log/debug.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace board_state {

// A reload run on the host: holding the state keeps it alive until the routine ends; a state disposed
// meanwhile stops at its next check.
platform::Routine RunLoad(std::weak_ptr<GameState::AbstractGameState> state, IGame* game);

// Back to the screen below with cmd 5 (no entry tween there, in front of its siblings), after the leaving
// page's reverse tween.
void PopWithReverseTween(GameState::AbstractGameState& state, IGameState* states);

// What the comment and reply screens share: their page view, asked for asynchronously, a loading
// routine around the board's first page, reloads, and the sign-in message. A first page that fails or is
// refused ends an opening as failed (the user stays where they were) and a reload with what the page showed.
template <class Page>
class PageBoardState : public GameState::AbstractGameState {
 public:
  // A first page that never came: nothing to show, and no code of the server's to tell.
  static constexpr int kNoFirstPage = -1;

  Page* GetPage() const { return pageObject_ ? page_ : nullptr; }
  int32_t WorldListDetailKey() const { return worldListDetailKey; }

  void Pause() override {
    if (Page* page = GetPage()) page->Hide();
  }
  void Resume() override {
    if (Page* page = GetPage()) page->Show();
  }

  platform::Routine OnLoad(IGame& g) override {
    Set(g);
    game = &g;
    ErrorWhenLoad = 0;
    if (!GetPage()) co_await AcquirePage();
    if (!GetPage()) {
      Debug::LogErrorFormat("{0} is missing!", std::string(Page::kTypeName));
      FailLoad(kNoFirstPage);
      co_return;
    }
    cachedStateParam = StateParam;
    loadEnded_ = false;
    const bool stopTween = HasCmd(StateParam, STOP_TWEENING);
    if (StateParam) {
      if (StateParam->Has(FIRST_SIBLING)) GetPage()->gameObject().SetAsFirstSibling();
      co_await LoadFirstPage(StateParam);
      if (disposed || !GetPage() || loadEnded_) co_return;
      StateParam = nullptr;
    }
    // Shown however the parameter came: a hidden page would hold its entry tween for ever.
    GetPage()->Show();
    if (isReload) {
      isReload = false;
      GetPage()->CompleteReload();
    } else if (!stopTween) {
      co_await GetPage()->Play_TP(EntryDirection(), kEntryTweenSeconds, false);
    }
  }

  platform::Routine OnResume() override {
    co_await platform::NextFrame();
    if (disposed) co_return;
    if (!GetPage()) {
      StateParam = cachedStateParam;
      if (game) co_await OnLoad(*game);
      co_return;
    }
    if (iUI) iUI->HideLoadingUI();
    GetPage()->Show();
    OnShownAgain();
  }

  void OnReceiveMessage(const AbstractStateMessage& message) override {
    AbstractGameState::OnReceiveMessage(message);
    if (dynamic_cast<const LoginMessage*>(&message)) {
      if (GetPage()) GetPage()->EnableInputField(iUser && iUser->HasToken());
    } else if (const auto* reload = dynamic_cast<const ReloadMessage*>(&message)) {
      if (reload->target != ReloadTarget() || !GetPage() || !game) return;
      isReload = true;
      StateParam = cachedStateParam;
      game->SurrogateMono().StartRoutine(RunLoad(weak_from_this(), game));
    }
  }

  // The top bar's close or back button.
  void OnClickBack() { PopWithReverseTween(*this, iGameState); }
  // The back key leaves as the close button does, but without the page's reverse tween.
  void Back() override {
    if (iGameState)
      iGameState->PopStateAsync(std::make_shared<LoadStateParam>(STOP_TWEENING | FIRST_SIBLING), ChangeStateCallback());
  }

 protected:
  // Asks for the first page with the screen's parameter and fills the page, or ends the load by FailAnswer.
  virtual platform::Routine LoadFirstPage(StateParamPtr param) = 0;
  // The screen is in front again with its page.
  virtual void OnShownAgain() {}
  // Binds the top bar's button to OnClickBack.
  virtual void BindTopBar(Page& page) = 0;
  // The reloads this screen answers, and the side its page comes in from.
  virtual eReloadTarget ReloadTarget() const { return eReloadTarget::WorldCategoryComment; }
  virtual UI::ETweenDirection EntryDirection() const { return UI::ETweenDirection::Bottom_Top; }

  // The answer to a first page: true when it can be shown; otherwise the load ends.
  template <class Ack>
  bool Usable(const RequestAnswer<Ack>& answer) {
    if (disposed || !GetPage()) return false;
    if (!answer.ok()) {
      // The request layer already told the user.
      FailLoad(answer.error && answer.error->result_code != 0 ? answer.error->result_code : kNoFirstPage);
      return false;
    }
    if (answer.reply->result.err != 0) {
      if (game) game->HandleCommonError(answer.reply->result.err);
      FailLoad(answer.reply->result.err);
      return false;
    }
    return true;
  }

  IGame* game = nullptr;
  int32_t worldListDetailKey = 0;
  bool isReload = false;

 private:
  platform::Routine AcquirePage() {
    page_ = nullptr;
    if (!iUI) co_return;
    page_ = co_await iUI->GetUIAsyc<Page>();
    pageObject_ = page_ ? &page_->gameObject() : nullptr;
    SetUiOwn(GetPage());
    if (Page* page = GetPage()) BindTopBar(*page);
  }

  // An opening ends as failed and is dropped; a reload keeps what the page showed and ends its spinner.
  void FailLoad(int errorCode) {
    loadEnded_ = true;
    if (isReload) {
      isReload = false;
      if (GetPage()) GetPage()->CompleteReload();
      StateParam = nullptr;
      return;
    }
    ErrorWhenLoad = errorCode;
  }

  Page* page_ = nullptr;
  platform::ObjectRef pageObject_;
  bool loadEnded_ = false;
};

}  // namespace board_state
