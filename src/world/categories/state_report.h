#pragma once

#include "app/states/abstract_game_state.h"
#include "kit/boards/report_state_param.h"
#include "platform/scene/game_object.h"

namespace UI {
class UI_Popup_Report;
}

namespace GameState {

// Reporting content or a user. Opened with a ReportStateParam; shows the report popup over the screen that
// opened it, and takes the popup down when it ends.
class StateReport : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::Report; }
  void Init(IGame& game) override;
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;
  void Pause() override;
  void Resume() override;
  void Dispose(bool disposing) override;
  // Leaves the screen; the popup's close action while this state shows it.
  void OnClickBack();

  UI::UI_Popup_Report* uiPopupReport() const;

 private:
  platform::Routine OnEndPopState();

  platform::ObjectRef popup_;
};

}  // namespace GameState
