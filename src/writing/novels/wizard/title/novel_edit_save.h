#pragma once

struct Default_Ack;
template <class Ack>
struct RequestAnswer;

namespace GameState {
class AbstractGameState;
}

namespace NovelEditSave {

// The answer to an edit's save: a refusal or a failed request shows "{0}({1})" and the edit stays as typed; true
// when the server took it, for the edit to write its copy and finish.
bool Saved(GameState::AbstractGameState& edit, const RequestAnswer<Default_Ack>& answer);

}  // namespace NovelEditSave
