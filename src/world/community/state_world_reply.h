#pragma once

#include <cstdint>

#include "app/states/abstract_game_state.h"
#include "net/messages/world_home_messages.h"
#include "platform/scene/game_object.h"
#include "world/community/world_reply_state_param.h"

namespace UI {
class UI_Page_World_Reply;
}

namespace GameState {

// The replies to one post of a world's talk board. Opened with a WorldReplyStateParam.
class StateWorldReply : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldTalkReply; }
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;
  void Pause() override;
  void Resume() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Dispose(bool disposing) override;

  // The top bar's back button.
  void OnClickBack();

  // The page while it exists.
  UI::UI_Page_World_Reply* Page() const;
  int32_t WorldKey() const { return worldKey; }
  eWorldRole WorldRole() const { return worldRole; }

 private:
  platform::Routine AcquirePage();
  void PlacePage();
  platform::Routine RefreshRole();

  UI::UI_Page_World_Reply* uiWorldReply = nullptr;
  platform::ObjectRef uiWorldReplyObject;
  int32_t worldKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isReload = false;
  bool isNeedRefresh = false;
};

}  // namespace GameState
