#pragma once

#include <memory>
#include <vector>

#include "account/abstract_setting_state.h"
#include "app/states/game_state_param.h"
#include "net/messages/service_messages.h"

// The notices to list, and the one to open (a positive key), as its opener loaded them.
class SettingNoticeStateParam : public LoadStateParam {
 public:
  std::vector<InquiryStructure> datas;
  int notice_key = -1;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<SettingNoticeStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace UI {
class UI_Page_Settings_Notice;
}

namespace GameState {

// The notice list. Opened with a SettingNoticeStateParam; it sends no request of its own.
class StateSettingNotice : public AbstractSettingState {
 public:
  EGameState GameState() const override { return EGameState::SettingNotice; }
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_Settings_Notice* stateUI() const;
};

}  // namespace GameState
