/*
 * Carries out the ways an edit can end: saved, refused or cancelled. FinishEdit sends its refresh
 * messages and then goes through PopEdit, AskCancel reaches PopEdit only on a Yes, and the
 * ShowRefusal overloads meet in one error popup and pop nothing. Callbacks hold the edit weakly,
 * so one that outlives it finds nothing to act on.
 */
#include "writing/novels/settings/novel_edit_flow.h"

#include <memory>

#include "app/host/i_game.h"
#include "app/popups/popup_types.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"

namespace NovelEditFlow {

namespace {

// Null once the edit is disposed or when its game is no IGameState; PopEdit and FinishEdit then do
// nothing.
IGameState* StatesOf(GameState::AbstractGameState& edit) {
  return edit.Disposed() ? nullptr : dynamic_cast<IGameState*>(edit.Game());
}

}  // namespace

void PopEdit(GameState::AbstractGameState& edit, int popCmd) {
  IGameState* states = StatesOf(edit);
  if (!states) return;
  // Held weakly so that a waiting pop does not keep the edit alive; with the edit gone, an empty
  // routine stands in for OnOutState.
  std::weak_ptr<GameState::AbstractGameState> weak = edit.weak_from_this();
  states->PopStateAsync(std::make_shared<LoadStateParam>(popCmd), [weak]() -> platform::Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return platform::Routine();
  });
}

void FinishEdit(GameState::AbstractGameState& edit, int popCmd) {
  IGameState* states = StatesOf(edit);
  if (!states) return;
  // The settings screen reloads on BookEdit, the workroom on Workroom, the book's page on NovelReload.
  for (eRefreshType target : {eRefreshType::BookEdit, eRefreshType::Workroom, eRefreshType::NovelReload})
    states->SendMessage(RefreshMessage(target), false);
  // Comes last, so that the refresh messages are sent before the pop is asked for.
  PopEdit(edit, popCmd);
}

void ShowRefusal(GameState::AbstractGameState& edit, const std::string& message, int code) {
  if (edit.Disposed()) return;
  edit.ShowErrorPopup(platform::text::Format("{0}({1})", message, code));
}

void ShowRefusal(GameState::AbstractGameState& edit, const Default_Ack& ack) {
  ShowRefusal(edit, ack.result.msg, ack.result.err);
}

void ShowRefusal(GameState::AbstractGameState& edit, const Http_Ack_Error& error) {
  ShowRefusal(edit, error.message, error.result_code);
}

void AskCancel(GameState::AbstractGameState& edit, int popCmd) {
  auto* ui = dynamic_cast<IGameUI*>(edit.Game());
  if (!ui || edit.Disposed()) return;
  std::weak_ptr<GameState::AbstractGameState> weak = edit.weak_from_this();
  ui->OpenPopupYesOrNo(TxtMgr::Get("Alert_Cancel"), TxtMgr::Get("Alert_World_Detail_Cancel_Desc"),
                       TxtMgr::Get("Popup_yes"), TxtMgr::Get("Popup_no"), [weak, popCmd](UI::ePopupResult result) {
                         auto self = weak.lock();
                         if (self && result == UI::ePopupResult::Yes) PopEdit(*self, popCmd);
                       });
}

}  // namespace NovelEditFlow
