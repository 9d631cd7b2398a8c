#pragma once

#include <functional>
#include <memory>
#include <optional>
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

// A small profile card of one user: portrait, short nickname, level, grade and, for a ranked member, the rank
// badge. It shows AuthorInfoStructure rows (writers), WorldVoteUserStructure rows (voters: picture and short
// nickname) and WorldMemberRankStructure records (SetData). A tap opens that user's profile over the current
// screen.
class UI_ContentsUnit_UserProfile_Horizontal : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_UserProfile_Horizontal";
  // Longer nicknames are cut to this many characters and "...".
  static constexpr size_t kNickNameUnits = 4;
  static constexpr float kBlockedAlpha = 0.3f;
  static constexpr int kProfileMaxSize = 256;
  // Ranks above this show the badge without a number.
  static constexpr int kMaxNumberedRank = 99;

  // From the template.
  platform::RawImage* imgProfile = nullptr;
  ImageAspectRatioFitter* fitterProfile = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtNickName = nullptr;
  platform::Text* txtLevel = nullptr;
  platform::Button* btnProfile = nullptr;
  platform::Image* imgOutlineRank = nullptr;
  platform::Text* textOutlineRank = nullptr;
  platform::GameObject* objFablemoor = nullptr;

  // Kept for the lists that set it; the card opens the profile itself.
  std::function<void(const std::string& nickName)> onClick;

  const std::string& NickName() const { return nickName_; }
  // The portrait address shown again when the card is enabled; voters' rows keep none.
  const std::string& ImgUrl() const { return img_url_; }
  const IWorldStorage::SpriteUnit& PoolUnit() const { return poolUnit.unit(); }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const AuthorInfoStructure& data);
  // A voter: no level or grade.
  void SetData(const WorldVoteUserStructure& data);
  // A ranked member: picture, short nickname, level and grade.
  void SetData(const WorldMemberRankStructure& data);
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;
  // Rents the portrait of the kept address (none when it is blank).
  void LoadImage();
  // Gives the portrait back and shows the empty one.
  void ReturnPoolUnit();

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  // Opens the profile of the writer called nickName over the current screen; nothing without a name.
  static void OpenUserInfo(IGame& game, const std::string& nickName);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The portrait element while its object lives; the card's tree may go before the card does.
  platform::RawImage* Portrait() const { return portraitObject_ ? imgProfile : nullptr; }
  void ShowUser(const std::string& nickName, const std::string& profileUrl, bool blocked, int level);
  void ShowProfile(const std::string& profileUrl);
  // No rank hides the badge.
  void ShowRank(std::optional<int> rank);

  IWorldStorage* iWorldStorage = nullptr;
  WebPictureSlot poolUnit{this};
  std::string nickName_;
  std::string img_url_;
  std::shared_ptr<platform::Texture> textureDefault;
  platform::ObjectRef portraitObject_;
};

}  // namespace UI
