#pragma once

#include <cstdint>

#include "app/states/abstract_game_state.h"
#include "net/messages/world_home_messages.h"
#include "platform/scene/game_object.h"
#include "world/community/world_talk_state_param.h"

namespace UI {
class UI_Page_World_Talk;
}

namespace GameState {

// A world's talk board. Opened with a WorldTalkStateParam.
class StateWorldTalk : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldTalk; }
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;
  void Pause() override;
  void Resume() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Dispose(bool disposing) override;

  // The top bar's back button.
  void OnClickBack();
  // The comment colour offer: the ad item, its variants and the ad counter, then the ad popup.
  platform::Routine RequestAdRewardInfo();

  // The page while it exists.
  UI::UI_Page_World_Talk* Page() const;
  int32_t WorldKey() const { return worldKey; }
  eWorldRole WorldRole() const { return worldRole; }

 private:
  platform::Routine AcquirePage();
  void PlacePage();
  platform::Routine RefreshRole();

  UI::UI_Page_World_Talk* uiTalk = nullptr;
  platform::ObjectRef uiTalkObject;
  int32_t worldKey = 0;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  // The current load reloads a shown board: no entry tween, the pull-to-refresh ends instead.
  bool isReload = false;
  // A sign-in happened while the board was beneath another screen: it reloads on its return.
  bool isNeedRefresh = false;
  // A post went while the page was hidden: its cells are redrawn on the return.
  bool isRefreshCells = false;
};

}  // namespace GameState
