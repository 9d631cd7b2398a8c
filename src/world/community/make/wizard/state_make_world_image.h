#pragma once

#include <optional>
#include <string>

#include "net/messages/studio_messages.h"
#include "world/community/make/wizard/state_make_world_step.h"

namespace UI {
class UI_Page_MakeWorld_Image;
}

namespace GameState {

// The new world's cover: the user's own picture or an offered illustration. Opened with a WorldNewStateParam.
class StateMakeWorld_Image : public StateMakeWorldStep {
 public:
  static constexpr int32_t kWorldIllustType = 2;

  EGameState GameState() const override { return EGameState::MakeWorld_Image; }
  platform::Routine OnLoad(IGame& game) override;

  // The one-button popup the cover chooser opens.
  void OpenNormalPopup(const std::string& title, const std::string& content);
  // The illustration list, once it came with err 0.
  const std::optional<IllustList_Ack>& NetRecv() const { return netRecv; }

 private:
  void OnIllustList(const IllustList_Ack& ack);
  void OnFrame();
  void OnClickNext();
  UI::UI_Page_MakeWorld_Image* Page() const;

  std::optional<IllustList_Ack> netRecv;
};

}  // namespace GameState
