#pragma once

#include <cstdint>
#include <memory>

#include "app/states/abstract_game_state.h"
#include "kit/world/world_category_detail_state_param.h"
#include "net/messages/world_home_messages.h"

namespace UI {
class UI_Page_World_Category_Detail_List;
}

namespace GameState {

// The page list of a world's category, opened with a WorldCategoryDetailStateParam. Its load asks the first 30
// pages; a failed or refused one leaves the list empty and the cover down. A page deleted or saved elsewhere marks
// the list for a reload when the screen is back in front; a join made here or elsewhere lifts the role to Creator.
class StateWorldCategoryDetailList : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldCategoryDetailList; }
  void Init(IGame& game) override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void Back() override;
  // The top bar's back button: in order mode it asks before leaving (nothing is saved).
  void OnClickBack();

  UI::UI_Page_World_Category_Detail_List* uiPageDetail() const;

  // From the last load.
  eWorldRole WorldRole = eWorldRole::Not_Joined;
  int32_t WorldKey = 0;
  bool IsAutoAdd = false;
  bool needRefresh = false;

 private:
  // Page 1 of the list in the sort the page shows; the page is filled when it answers with err 0.
  platform::Routine Refresh(std::shared_ptr<WorldCategoryDetailStateParam> param);

  IGame* host_ = nullptr;
};

}  // namespace GameState
