#pragma once

#include <cstdint>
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

// A member row of a world's lists: portrait, role, level and badge, nickname, points and rank (a medal for the
// first three), from a WorldMemberStructure (the member list and the daily lists) or a WorldMemberRankStructure
// (the weekly ranks). A tap on the portrait or the nickname raises onClickProfile with the row; the menu button,
// shown only to a manager on a non-owner row, raises onClickMenu.
class UI_ContentsUnit_Memberlist : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Memberlist";
  static constexpr float kBlockedAlpha = 0.3f;
  static constexpr int kProfileMaxSize = 256;
  // Ranks up to this one wear a medal.
  static constexpr int kMedalRanks = 3;
  // Rank text colours: the signed-in user's and everybody else's.
  static constexpr platform::Color COLOR_MY_RANK{0x43 / 255.f, 0x2D / 255.f, 0xF1 / 255.f, 1.f};
  static constexpr platform::Color COLOR_RANK_DEFAULT{0xBA / 255.f, 0xBC / 255.f, 0xC6 / 255.f, 1.f};

  // From the template.
  platform::RawImage* imgProfile = nullptr;
  ImageAspectRatioFitter* fitterProfile = nullptr;
  platform::Text* txtRole = nullptr;
  platform::Text* txtLevel = nullptr;
  platform::Text* txtNickName = nullptr;
  platform::Text* txtPoint = nullptr;
  platform::Text* txtRank = nullptr;
  platform::Image* imgUserLevel = nullptr;
  platform::Image* imgOutlineRank = nullptr;
  platform::Text* textOutlineRank = nullptr;
  platform::Button* btnProfile = nullptr;
  platform::Button* btnNickName = nullptr;
  platform::Button* btnMenu = nullptr;

  // Set by the list that made the row.
  std::function<void(UI_ContentsUnit_Memberlist&)> onClickProfile;
  std::function<void(UI_ContentsUnit_Memberlist&, platform::Vector2 position)> onClickMenu;

  // The member shown: -1 and empty after a row that held no member record. A rank record sets no membership key.
  int32_t WorldUserKey() const { return worldUserKey_; }
  int32_t UserKey() const { return userKey_; }
  // The member's own nickname, also for a blocked member whose row hides it.
  const std::string& NickName() const { return nickName_; }
  const IWorldStorage::SpriteUnit& PoolUnit() const { return poolUnit.unit(); }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const WorldMemberStructure& data);
  // A weekly rank line: no membership key, no menu; an unranked line reads "-" when isShowNoneRank is set.
  void SetData(const WorldMemberRankStructure& data);
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowMember(const std::string& nickName, int32_t blockType, const std::string& profileUrl, int32_t role,
                  int32_t level, int32_t points);
  // showNoneRank: an unranked row reads "-" instead of nothing.
  void ShowRank(int32_t rank, bool showNoneRank);
  void RaiseClick();
  void RaiseMenu();

  IWorldStorage* iWorldStorage = nullptr;
  IWorldUser* iUser = nullptr;
  WebPictureSlot poolUnit{this};
  // The portrait the template starts with, shown for a member without a picture.
  std::shared_ptr<platform::Texture> defaultPortrait;
  int32_t worldUserKey_ = -1;
  int32_t userKey_ = 0;
  std::string nickName_;
};

}  // namespace UI
