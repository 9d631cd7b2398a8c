#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/messages/studio_messages.h"
#include "world/community/make/edit/state_edit_world_step.h"
#include "world/community/world_new_state_param.h"

namespace platform {
struct Texture;
}

namespace UI {
class UI_Page_EditWorld_Image;
}

namespace GameState {

// A world's cover edited: the user's own picture or an offered illustration. Opened with a WorldNewStateParam that
// carries the world, its cover's address and, when the opener showed one, its picture.
class StateEditWorld_Image : public StateEditWorldStep {
 public:
  static constexpr int32_t kWorldIllustType = 2;
  static constexpr int32_t kUploadType = 2;

  EGameState GameState() const override { return EGameState::WorldEditImage; }
  platform::Routine OnLoad(IGame& game) override;

  // The one-button popup the cover chooser opens.
  void OpenNormalPopup(const std::string& title, const std::string& content);
  platform::Routine RequestEditImage();
  const std::optional<IllustList_Ack>& NetRecv() const { return netRecv; }
  const WorldNewStateParam* Param() const { return param_.get(); }
  UI::UI_Page_EditWorld_Image* uiPage() const;

 private:
  // Whether the user chose another cover than the one the step opened with.
  bool HasNewChoice() const;

  std::optional<IllustList_Ack> netRecv;
  std::shared_ptr<WorldNewStateParam> param_;
  std::shared_ptr<platform::Texture> openedImage;
  std::string openedImageUrl;
};

}  // namespace GameState
