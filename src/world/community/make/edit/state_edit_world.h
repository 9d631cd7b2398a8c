/*
 * Declares the hub state, which ties one page to one record of the world being edited. OnLoad
 * supplies both, messages raise needRefresh, and resuming then reads the world again into the same
 * record.
 */
#pragma once

#include <memory>

#include "app/states/abstract_game_state.h"
#include "kit/pages/held_page.h"
#include "world/community/make/edit/edit_world_state_param.h"

namespace UI {
class UI_Page_Edit_World;
}

namespace GameState {

// The edit-world hub. Opened with an EditWorldStateParam; once an edit was sent, every return reads the world again.
class StateEditWorld : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldEdit; }
  void SetOwnUI() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;

  void ResumeProcess();
  bool NeedRefresh() const { return needRefresh; }
  const EditWorldStateParam* Param() const { return param_.get(); }
  UI::UI_Page_Edit_World* uiPage() const { return page_.get(); }

 private:
  static platform::Routine Reread(std::weak_ptr<AbstractGameState> state, int32_t worldKey);
  void OnClickEditName();
  void OnClickEditImage();
  void OnClickEditHashTag();
  void OnClickEditIntro();

  // Null until OnLoad finds an EditWorldStateParam; while it is null the edit buttons and the
  // reread do nothing.
  std::shared_ptr<EditWorldStateParam> param_;
  // Raised by OnReceiveMessage and not lowered after a reread.
  bool needRefresh = false;
  // Not owned. Set in OnLoad and needed to push the edit steps and to start the reread.
  IGame* game_ = nullptr;
  HeldPage<UI::UI_Page_Edit_World> page_;
};

}  // namespace GameState
