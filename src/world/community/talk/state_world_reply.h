#pragma once

#include <memory>

#include "world/community/talk/talk_board_state.h"
#include "world/community/talk/ui_page_world_reply.h"
#include "world/community/talk/world_reply_state_param.h"

namespace GameState {

// The replies to one post of a world's talk board. Opened with a WorldReplyStateParam.
class StateWorldReply : public TalkBoardState<UI::UI_Page_World_Reply, WorldReplyStateParam> {
 public:
  EGameState GameState() const override { return EGameState::WorldTalkReply; }
  void OnReceiveMessage(const AbstractStateMessage& message) override;

 protected:
  platform::Routine LoadFirstPage(std::shared_ptr<WorldReplyStateParam> param) override;
};

}  // namespace GameState
