#pragma once

#include "app/states/abstract_game_state.h"
#include "home/tags/tag_search_state_param.h"

namespace UI {
class UI_Popup_WorldTagList;
}

namespace GameState {

// The worlds of one world tag, opened with a TagSearchStateParam: its list view fetches the first page, logs
// the opening once and slides in. Leaving by the close button or the back key tells the screens below that
// their cached world data may be stale. Coming back to it after its list went loads the list again.
class StateWorldTagSearch : public AbstractGameState {
 public:
  static constexpr int kPageSize = 30;
  static constexpr int kPopCmd = 5;

  EGameState GameState() const override { return EGameState::WorldTagSearch; }
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;
  void Resume() override;
  // The back key leaves as the close button does.
  void Back() override;
  void OnClickBack();

  UI::UI_Popup_WorldTagList* uiPopupTagList() const;
  bool IsResumeState() const { return isResumeState; }

 private:
  void LogWorldList(const TagSearchStateParam& param);

  bool isResumeState = false;
};

}  // namespace GameState
