#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/messages/world_list_messages.h"
#include "world/community/make/edit/state_edit_world_step.h"
#include "world/community/world_new_state_param.h"

namespace UI {
class UI_Page_EditWorld_HashTag;
}

namespace GameState {

// A world's hashtags edited: up to three of the server's tags. Opened with a WorldNewStateParam that carries the
// world and its tags in the three slots. A tag list the server refuses ends the load: the user stays on the hub.
class StateEditWorld_HashTag : public StateEditWorldStep {
 public:
  EGameState GameState() const override { return EGameState::WorldEditHashTag; }
  platform::Routine OnLoad(IGame& game) override;

  // True when the tap is refused (three tags are chosen already).
  bool OnClickHashTag(int32_t key);
  // The chosen tags as the server takes them.
  std::string GetSelectTagList() const;
  platform::Routine RequestEditWorldHashTag();
  bool IsHashTagSelected() const { return isHashTagSelected; }
  bool IsModified() const { return isModified; }
  const WorldNewStateParam* Param() const { return param_.get(); }
  UI::UI_Page_EditWorld_HashTag* uiPage() const;

 private:
  void OnFrame();

  std::optional<WorldTagList_Ack> netRecv;
  std::shared_ptr<WorldNewStateParam> param_;
  bool isHashTagSelected = false;
  bool isModified = false;
};

}  // namespace GameState
