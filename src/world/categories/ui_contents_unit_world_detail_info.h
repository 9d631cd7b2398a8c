#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "core/world/pooled_web_image.h"
#include "net/messages/home_module_messages.h"
#include "platform/scene/widgets.h"

class IWorldStorage;

namespace UI {

// The card of one world-building page: picture, title, its text, likes and comments, and an optional rank
// badge. Its see-more tap reports the card, whose HomeModuleDetailData names the page.
class UI_ContentsUnit_World_Detail_Info : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Detail_Info";
  static constexpr int kMaxImageSize = 384;
  static constexpr int kRankBadgeCount = 3;
  static constexpr platform::Vector2 kSize{320, 420};

  platform::RawImage* imgContent = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textDesc = nullptr;
  platform::Button* btnSeeMore = nullptr;
  platform::Button* btnLike = nullptr;
  platform::Text* textLike = nullptr;
  platform::GameObject* objLikeOn = nullptr;
  platform::GameObject* objLikeOff = nullptr;
  platform::Button* btnComment = nullptr;
  platform::Text* textComment = nullptr;
  std::vector<platform::GameObject*> objRank;
  std::function<void(UI_ContentsUnit_World_Detail_Info*)> onClickSeeMore;

  std::optional<HomeModuleWorldDetailStructure> HomeModuleDetailData;
  int world_list_detail_key = 0;
  std::string img_url;
  bool isLike = false;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // A row holding a HomeModuleWorldDetailStructure fills the card without rank; any other row is logged.
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  // Fills the card; rank -1 (or any rank without a badge) shows no badge.
  void SetData(const HomeModuleWorldDetailStructure& data, int rank);
  // The like mark and the count (a negative count shows as 0).
  void SetLike(bool isLike, int likeCount);
  void SetCommentCount(int count);
  void ReturnCell() override;
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  // The card's text: the MBTI, the introduction and the content as the page has them.
  static std::string DescriptionOf(const HomeModuleWorldDetailStructure& data);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_World_Detail_Info* BuildUnder(platform::GameObject* parent,
                                                       std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LoadImage();

  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
