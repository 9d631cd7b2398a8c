#pragma once

#include <memory>

#include "world/community/talk/talk_board_state.h"
#include "world/community/talk/ui_page_world_talk.h"
#include "world/community/talk/world_talk_state_param.h"

namespace GameState {

// A world's talk board. Opened with a WorldTalkStateParam.
class StateWorldTalk : public TalkBoardState<UI::UI_Page_World_Talk, WorldTalkStateParam> {
 public:
  EGameState GameState() const override { return EGameState::WorldTalk; }
  void OnReceiveMessage(const AbstractStateMessage& message) override;

  // The comment colour offer: the ad item, its variants and the ad counter, then the ad popup.
  platform::Routine RequestAdRewardInfo();

 protected:
  platform::Routine LoadFirstPage(std::shared_ptr<WorldTalkStateParam> param) override;
  void OnShownAgain() override;
  void OnRoleRefreshed() override;
  void OnPageTaken(UI::UI_Page_World_Talk& page) override;

 private:
  // A post went while the page was hidden: its cells are redrawn on the return.
  bool isRefreshCells = false;
};

}  // namespace GameState
