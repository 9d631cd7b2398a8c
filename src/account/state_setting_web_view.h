#pragma once

#include <memory>
#include <string>

#include "app/states/abstract_game_state.h"
#include "app/states/game_state_param.h"

// A backend page to show under a title.
class SettingWebviewStateParam : public LoadStateParam {
 public:
  // The page's address as "viewterms" answers it: a path under the server address, or a whole address.
  std::string url;
  // Already a visible text.
  std::string pageTitle;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<SettingWebviewStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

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
