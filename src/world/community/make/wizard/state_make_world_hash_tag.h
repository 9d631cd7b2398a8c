#pragma once

#include <cstdint>
#include <optional>

#include "net/messages/world_list_messages.h"
#include "world/community/make/wizard/state_make_world_step.h"

namespace UI {
class UI_Page_MakeWorld_HashTag;
}

namespace GameState {

// The new world's hashtags: up to three of the server's tags. Opened with a WorldNewStateParam.
class StateMakeWorld_HashTag : public StateMakeWorldStep {
 public:
  EGameState GameState() const override { return EGameState::MakeWorld_HashTag; }
  platform::Routine OnLoad(IGame& game) override;

  // A tap on a tag: it frees the tag's slot, or takes the first free one; true when three are chosen and the
  // tap is refused.
  bool OnClickHashTag(int32_t key);
  bool IsHashTagSelected() const { return isHashTagSelected; }

 private:
  void OnFrame();
  void OnClickNext();
  UI::UI_Page_MakeWorld_HashTag* Page() const;

  std::optional<WorldTagList_Ack> netRecv;
  bool isHashTagSelected = false;
};

}  // namespace GameState
