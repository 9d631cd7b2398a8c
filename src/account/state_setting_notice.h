#pragma once

#include <memory>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "net/messages/service_messages.h"

// The notices to list.
class SettingNoticeStateParam : public AbstractGameStateParam {
 public:
  std::vector<InquiryStructure> datas;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<SettingNoticeStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The notice list. Opened with a SettingNoticeStateParam.
class StateSettingNotice : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::SettingNotice; }
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
};

}  // namespace GameState
