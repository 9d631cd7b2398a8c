#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "kit/world/world_writing_detail_owner.h"
#include "net/messages/studio_messages.h"
#include "world/community/world_new_add_category.h"
#include "world/community/world_new_state_param.h"

namespace platform {
struct Texture;
}

namespace GameState {

// A world-creation screen without a page of its own: it fetches the offered illustrations and, for a record that
// edits a world, takes over the world's name, introduction and cover. The world-writing detail form works for it.
// Opened with a WorldNewStateParam.
class StateWorldNew : public AbstractGameState, public IWorldWritingDetailOwner {
 public:
  static constexpr int32_t kIllustType = 2;
  static constexpr int32_t kIllustSubType = 0;

  EGameState GameState() const override { return EGameState::WorldNew; }
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override;
  IGameUI* IUI() override { return iUI; }
  void OpenNormalPopup(const std::string& title, const std::string& content) override;

  // What the reply and the record gave.
  std::optional<IllustList_Ack> netRecv;
  bool isWorldNameChecked = false;
  std::string sendDataWorldTitle;
  std::string sendDataWorldContent;
  std::string sendDataWorldImageUrl;
  std::shared_ptr<platform::Texture> sendDataWorldImage;
  std::string sendDataWorldImagePath;
  int32_t sendDataWorldKey = 0;
  std::vector<WorldNewAddCategory> sendDataCategoryList;
  std::function<void()> onRegisterWriter;

 private:
  void OnIllustList(const IllustList_Ack& reply);

  std::shared_ptr<WorldNewStateParam> param_;
};

}  // namespace GameState
