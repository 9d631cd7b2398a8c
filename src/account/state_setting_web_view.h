#pragma once

#include <memory>
#include <string>

#include "app/states/abstract_game_state.h"
#include "app/states/game_state_param.h"
#include "services/webview/setting_webview_state_param.h"

namespace GameState {

// The titled web page screen (terms, privacy, payment terms). Opened with a SettingWebviewStateParam;
// the page loads once the change to this screen is complete.
class StateSettingWebView : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::SettingWebView; }
  void SetOwnUI() override;
  void OnChangedState() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

 private:
  std::string url_;
  std::string pageTitle_;
};

}  // namespace GameState
