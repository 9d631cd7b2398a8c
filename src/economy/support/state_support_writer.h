#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"
#include "economy/support/support_writer_state_param.h"
#include "kit/pages/owned_page.h"

namespace UI {
class UI_Page_SupportItem_List;
}

namespace GameState {

// Supporting a writer with one of the user's unspent support items. Opened with a SupportWriterStateParam; a
// support sent here or an item bought in a shop opened from here reloads the list when the list shows again.
class StateSupportWriter : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::SupportWriter; }
  void Init(IGame& game) override;
  void SetOwnUI() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_SupportItem_List* uiItemList() const { return page_.get(); }
  bool NeedRefresh() const { return needRefresh; }

 private:
  void ResumeProcess();
  void ReloadList();

  OwnedPage<UI::UI_Page_SupportItem_List> page_;
  std::shared_ptr<SupportWriterStateParam> writerParam_;
  bool needRefresh = false;
};

}  // namespace GameState
