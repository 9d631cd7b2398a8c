#pragma once

#include "kit/boards/board_state_support.h"
#include "world/categories/ui_page_world_category_comment.h"
#include "world/categories/world_comment_state_param.h"

namespace GameState {

// The comments of a world page. Opened with a WorldCommentStateParam; a first page the server refuses ends
// the opening as failed, so the user stays where they were.
class StateWorldCategoryComment : public board_state::PageBoardState<UI::UI_Page_WorldCategory_Comment> {
 public:
  EGameState GameState() const override { return EGameState::WorldCategoryComment; }
  void OnReceiveMessage(const AbstractStateMessage& message) override;

  UI::UI_Page_WorldCategory_Comment* Page() const { return GetPage(); }
  bool IsRefreshCells() const { return isRefreshCells; }

 protected:
  platform::Routine LoadFirstPage(StateParamPtr param) override;
  void OnShownAgain() override;
  void BindTopBar(UI::UI_Page_WorldCategory_Comment& page) override;

 private:
  // Rows went while the page was hidden: its visible cells are refilled when it shows again.
  bool isRefreshCells = false;
};

}  // namespace GameState
