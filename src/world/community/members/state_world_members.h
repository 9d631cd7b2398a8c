#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/states/abstract_game_state.h"
#include "net/messages/world_home_messages.h"
#include "platform/scene/game_object.h"
#include "world/community/members/world_members_state_param.h"

namespace UI {
class UI_Page_World_Members;
}

namespace GameState {

// A world's members; for the world's owner (the role the opener gives) it manages them too. Opened with a
// WorldMembersStateParam; its load asks the first page. A pull reloads now, an application decided on the
// screen above reloads on the return, and a page lost while hidden is rebuilt from the last first page.
class StateWorldMembers : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldMembers; }
  void SetOwnUI() override;
  void Uninit() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Dispose(bool disposing) override;

  // The top bar's back button, and the end of a completed ownership transfer.
  void OnClickBack();

  // The page while it exists.
  UI::UI_Page_World_Members* uiPageMembers() const;
  int32_t WorldKey() const { return worldKey; }
  eWorldRole Role() const { return role; }

 private:
  platform::Routine AcquirePage();
  bool IsOwner() const { return role == eWorldRole::Owner; }

  UI::UI_Page_World_Members* uiPage = nullptr;
  platform::ObjectRef uiPageObject;
  int32_t worldKey = 0;
  int32_t world_type_for_GA = 0;
  eWorldRole role = eWorldRole::Not_Joined;
  bool shouldRefresh = false;
  // Loading or shown in front: cleared when another screen covers it or it is being left.
  bool isFront = false;
  std::optional<WorldMembers_Ack> cachedWorldMembers_ack;
};

}  // namespace GameState
