#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "app/lists/loop_cell_base.h"
#include "app/views/web_picture_slot.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGame;
class IWorldStorage;
class IWorldUser;
class ImageAspectRatioFitter;

namespace UI {

// The user's own profile block at the top of each My tab list: portrait, nickname, introduction, level badge,
// level and experience bar, or for a restricted account the restriction notice; and the buttons to the user's
// items, support history, balance, missions, the level page and the profile editor. It stands as a fixed cell of
// its list and shows what it was last given; the bar follows the session's experience.
class UI_Contents_My_Info : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_My_Info";
  static constexpr float kHeight = 420;
  static constexpr int kProfileMaxSize = 256;

  platform::GameObject* objProfile = nullptr;
  platform::RawImage* texProfile = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::GameObject* objDefaultProfile = nullptr;
  platform::Text* txtNickName = nullptr;
  platform::Text* txtDescription = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtLevel = nullptr;
  platform::Slider* sliderExp = nullptr;
  platform::Text* textExp = nullptr;
  platform::Button* btnEdit = nullptr;
  platform::Button* btnLevelSlider = nullptr;
  platform::Button* btnLevelInfo = nullptr;
  platform::Text* textLevelInfoBtn = nullptr;
  platform::Button* btnMission = nullptr;
  platform::Text* textMissionBtn = nullptr;
  platform::Button* btnEquipItem = nullptr;
  platform::Text* textEquipItemBtn = nullptr;
  platform::Button* btnSupportList = nullptr;
  platform::Text* textSupportListBtn = nullptr;
  platform::Button* btnBalance = nullptr;
  platform::Text* textBalanceBtn = nullptr;
  platform::GameObject* objRestrict = nullptr;
  platform::Text* textRestrictTitle = nullptr;
  platform::Text* textRestrictDesc = nullptr;
  platform::Button* btnRestrictReason = nullptr;
  platform::Text* textRestrictReasonBtn = nullptr;
  platform::Button* btnInquiry = nullptr;
  platform::Text* textInquiryBtn = nullptr;
  // Run by the edit button; nothing while unset.
  std::function<void()> onClickEdit;

  // Only the first call acts: takes the host's services and follows the session's experience for the block's life.
  void Initialize(IGame* game);
  void SetData(const MyUserInfo_Ack& info);
  void SetLevelData(const UserLevelStructure& level);
  // The portrait again, after the profile editor changed it; the introduction as the session holds it now.
  void RefreshUi();
  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}
  void ScrollToTop() override {}

  int UserKey() const { return userKey; }
  const IWorldStorage::SpriteUnit& PoolUnit() const { return poolUnit.unit(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_My_Info* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetProfileImage();
  void OnExpChanged();
  void OnClickLevelInfo();
  void OnClickRestrictReason();
  // The screens a feature registered for a route or a target, over the current one.
  void OpenRoute(EGameState id);

  IGame* iGame_ = nullptr;
  IWorldStorage* iWorldStorage = nullptr;
  IWorldUser* iUser = nullptr;
  WebPictureSlot poolUnit{this};
  int32_t userKey = 0;
  bool isInitialize = false;
  // One restriction-reason request out at a time.
  TapLatch reasonLatch_;
};

}  // namespace UI
