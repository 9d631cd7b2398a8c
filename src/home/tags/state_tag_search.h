#pragma once

#include "app/states/abstract_game_state.h"
#include "home/tags/tag_search_state_param.h"
#include "platform/scene/game_object.h"

namespace UI {
class UI_Popup_TagList;
}

namespace GameState {

// The worlds of a tag on the tag popup, as a screen of its own. Opened with a TagSearchStateParam. It keeps no
// page for the state machine: coming back to it loads it again, and it takes its popup down when it ends.
class StateTagSearch : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::TagSearch; }
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override;
  void Dispose(bool disposing) override;
  // Leaves the screen; the popup's close action while this state shows it.
  void OnClickBack();
  platform::Routine OnEndPopState();

  UI::UI_Popup_TagList* Popup() const;
  const StateParamPtr& cachedSateParam() const { return cachedSateParam_; }

 private:
  platform::ObjectRef uiPopupTagList;
  StateParamPtr cachedSateParam_;
};

}  // namespace GameState
