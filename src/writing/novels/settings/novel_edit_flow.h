#pragma once

#include <string>

#include "app/states/abstract_game_state.h"
#include "net/messages/default_ack.h"

// What every single-field edit of a novel does alike once it is pushed over the settings screen: tell the screens
// below of a saved change and go back, tell the writer of a refused one and stay, and ask before leaving unsaved.
namespace NovelEditFlow {

// The pop back to the settings screen, unless an edit asks for another cmd.
constexpr int kPopCmd = 0;

// After an edit the server accepted: RefreshMessage BookEdit (18), Workroom (14) and NovelReload (2) to every
// state below, in this order, then the edit state pops with its page's reverse slide.
void FinishEdit(GameState::AbstractGameState& edit, int popCmd = kPopCmd);

// The refused edit: the state's error popup "{0}({1})" with the server's message and code. The state and what the
// writer typed stay.
void ShowRefusal(GameState::AbstractGameState& edit, const Default_Ack& ack);
// A request that ended in an error: its message and result code.
void ShowRefusal(GameState::AbstractGameState& edit, const Http_Ack_Error& error);
// An awaited request's failure (RequestResult's error() and code()).
void ShowRefusal(GameState::AbstractGameState& edit, const std::string& message, int code);

// The edit's back: a yes/no popup; Yes pops the edit without saving, No leaves it as it is.
void AskCancel(GameState::AbstractGameState& edit, int popCmd = kPopCmd);

// The pop alone, with the page's reverse slide; nothing when the state is not set up or is gone.
void PopEdit(GameState::AbstractGameState& edit, int popCmd = kPopCmd);

}  // namespace NovelEditFlow
