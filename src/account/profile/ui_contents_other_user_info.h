#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "app/views/web_picture_slot.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;
class IWorldUser;

namespace UI {

// The header of a profile: portrait, grade, level, nickname, introduction and, on another writer's profile, the
// support button. A fixed cell of each tab's list; it shows no rows of its own.
class UI_Contents_OtherUser_Info : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_OtherUser_Info";
  static constexpr int kProfileMaxSize = 256;
  static constexpr float kBlockedAlpha = 0.3f;
  static constexpr float kHeight = 420;

  platform::RawImage* imgProfile = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtLevel = nullptr;
  platform::Text* txtNickName = nullptr;
  platform::Text* txtDescription = nullptr;
  platform::Button* btnSupport = nullptr;

  void InitAfterCreation(IGameUI* ui) override;
  void SetData(const MyUserInfo_Ack& info);
  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}
  int32_t UserKey() const { return userKey; }
  const IWorldStorage::SpriteUnit& PoolUnit() const { return poolUnit.unit(); }

  static UI_Contents_OtherUser_Info* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClickSupport();

  IWorldUser* iUser = nullptr;
  WebPictureSlot poolUnit{this};
  int32_t userKey = 0;
  std::string nickName;
};

}  // namespace UI
