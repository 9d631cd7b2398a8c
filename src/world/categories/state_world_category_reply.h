#pragma once

#include "kit/boards/board_state_support.h"
#include "world/categories/ui_page_world_category_reply.h"
#include "world/categories/world_category_reply_state_param.h"

namespace GameState {

// The replies to one comment of a world page. Opened with a WorldCategoryReplyStateParam; a first page the
// server refuses ends the opening as failed.
class StateWorldCategoryReply : public board_state::PageBoardState<UI::UI_Page_WorldCategory_Reply> {
 public:
  EGameState GameState() const override { return EGameState::WorldCategoryReply; }
  void OnReceiveMessage(const AbstractStateMessage& message) override;

  UI::UI_Page_WorldCategory_Reply* Page() const { return GetPage(); }

 protected:
  platform::Routine LoadFirstPage(StateParamPtr param) override;
  void BindTopBar(UI::UI_Page_WorldCategory_Reply& page) override;
};

}  // namespace GameState
