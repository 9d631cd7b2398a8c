#pragma once

#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;

namespace UI {

// One of the user's requests to join a world: the world's picture and title, when it was asked, what the user
// wrote, and whether it is under review, accepted or refused. A tap opens the world's home.
class UI_ContentsUnit_WorldRequest : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_WorldRequest";
  static constexpr int kMaxImageSize = 256;

  platform::RawImage* imgThumbnail = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textTime = nullptr;
  platform::Text* textDetail = nullptr;
  platform::Button* btnWorld = nullptr;
  platform::GameObject* objReview = nullptr;
  platform::Text* textReview = nullptr;
  platform::GameObject* objAccept = nullptr;
  platform::Text* textAccept = nullptr;
  platform::GameObject* objReject = nullptr;
  platform::Text* textReject = nullptr;

  int WorldKey = 0;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // A MyWorldMemberHistoryStructure row fills the row; any other is logged and leaves it as it was.
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClickWorld();

  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
