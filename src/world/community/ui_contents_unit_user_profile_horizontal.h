#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/host/i_world.h"
#include "app/lists/loop_cell_base.h"
#include "app/views/web_picture_slot.h"
#include "net/messages/shop_messages.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_widget_messages.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;

namespace UI {

// A small profile cell of a list whose rows hold AuthorInfoStructure records (picture, short nickname, level and
// grade) or WorldVoteUserStructure records (picture and short nickname). A tap raises onClick with the nickname
// when the list set it, else opens that user's profile.
class UI_ContentsUnit_UserProfile_Horizontal : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_UserProfile_Horizontal";
  // Longer nicknames are cut to this many characters and "...".
  static constexpr size_t kNickNameUnits = 4;
  static constexpr float kBlockedAlpha = 0.3f;
  static constexpr int kProfileMaxSize = 256;

  // From the template.
  platform::RawImage* imgProfile = nullptr;
  ImageAspectRatioFitter* fitterProfile = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtNickName = nullptr;
  platform::Text* txtLevel = nullptr;
  platform::Button* btnProfile = nullptr;

  // Set by the list that made the cell.
  std::function<void(const std::string& nickName)> onClick;

  const std::string& NickName() const { return nickName_; }
  const IWorldStorage::SpriteUnit& PoolUnit() const { return poolUnit.unit(); }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const AuthorInfoStructure& data);
  // A voter: no level or grade.
  void SetData(const WorldVoteUserStructure& data);
  // A ranked member: picture, short nickname, level and grade.
  void SetData(const WorldMemberRankStructure& data);
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  // Opens the profile of the writer called nickName over the current screen; nothing without a name.
  static void OpenUserInfo(IGame& game, const std::string& nickName);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowProfile(const std::string& profileUrl);

  IWorldStorage* iWorldStorage = nullptr;
  WebPictureSlot poolUnit{this};
  std::string nickName_;
};

}  // namespace UI
