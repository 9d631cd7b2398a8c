#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/host/i_world.h"
#include "app/lists/loop_cell_base.h"
#include "app/views/web_picture_slot.h"
#include "net/messages/world_home_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;

namespace UI {

// A member row of a world's lists: portrait, role, level, nickname, points and rank, all from one
// WorldMemberStructure. A tap on the portrait or the nickname raises onClickProfile with the row.
class UI_ContentsUnit_Memberlist : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Memberlist";
  static constexpr float kBlockedAlpha = 0.3f;
  static constexpr int kProfileMaxSize = 256;

  // From the template.
  platform::RawImage* imgProfile = nullptr;
  ImageAspectRatioFitter* fitterProfile = nullptr;
  platform::Text* txtRole = nullptr;
  platform::Text* txtLevel = nullptr;
  platform::Text* txtNickName = nullptr;
  platform::Text* txtPoint = nullptr;
  platform::Text* txtRank = nullptr;
  platform::Button* btnProfile = nullptr;
  platform::Button* btnNickName = nullptr;

  // Set by the list that made the row.
  std::function<void(UI_ContentsUnit_Memberlist&)> onClickProfile;

  // The member's own nickname, also for a blocked member whose row hides it.
  const std::string& NickName() const { return nickName_; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const WorldMemberStructure& data);
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RaiseClick();

  WebPictureSlot poolUnit{this};
  std::string nickName_;
};

}  // namespace UI
