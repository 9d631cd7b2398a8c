#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/world_manage_messages.h"
#include "net/messages/world_page_messages.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;
class ImageAspectRatioFitter;

namespace UI {

// The card of one world-building page or character: picture, title, age and height, its text, likes and
// comments, the approval button of a page waiting for the owner, the notice of a blocked page and the controls
// of order editing. One card serves the page list of a category (WorldCategoryDetailStructure), the review of
// submitted pages (WorldDetailStructure) and the home strips (HomeModuleWorldDetailStructure). Every fill shows
// only what its record says: nothing of the row the card showed before stays.
class UI_ContentsUnit_World_Detail_Info : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Detail_Info";
  static constexpr int kMaxImageSize = 384;
  static constexpr int kRankBadgeCount = 3;
  static constexpr platform::Vector2 kSize{320, 420};

  // Whether the card holds the first and the last record of its list (order editing offers no move past them).
  struct ListEdges {
    bool isFirst = false;
    bool isLast = false;
  };

  platform::RawImage* imgContent = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Text* textTitle = nullptr;
  platform::GameObject* goAgeHeight = nullptr;
  platform::Text* textAge = nullptr;
  platform::Text* textHeight = nullptr;
  platform::Text* textAgeNum = nullptr;
  platform::Text* textHeightNum = nullptr;
  platform::Text* textDesc = nullptr;
  platform::Button* btnSeeMore = nullptr;
  platform::Button* btnLike = nullptr;
  platform::Text* textLike = nullptr;
  platform::GameObject* objLikeOn = nullptr;
  platform::GameObject* objLikeOff = nullptr;
  platform::Button* btnComment = nullptr;
  platform::Text* textComment = nullptr;
  platform::Button* btnConfirm = nullptr;
  platform::Text* textConfirm = nullptr;
  platform::GameObject* objActiveConfirm = nullptr;
  platform::GameObject* objInactiveConfirm = nullptr;
  platform::Button* btnBg = nullptr;
  platform::Button* btnMoveUp = nullptr;
  platform::Button* btnMoveDown = nullptr;
  platform::GameObject* objDimmed = nullptr;
  std::vector<platform::GameObject*> objRank;
  platform::GameObject* objBlock = nullptr;
  platform::Text* textBlockDesc = nullptr;
  platform::Button* btnBlockSeeMore = nullptr;
  platform::Button* btnBlockReason = nullptr;
  platform::Button* btnBlockAsk = nullptr;

  // Set by the list; one not set makes its button do nothing.
  std::function<void(UI_ContentsUnit_World_Detail_Info*)> onClickSeeMore;
  std::function<void(UI_ContentsUnit_World_Detail_Info*)> onClickConfirm;
  // The card and the like state wished for.
  std::function<void(UI_ContentsUnit_World_Detail_Info*, bool)> onClickLike;
  std::function<void(UI_ContentsUnit_World_Detail_Info*)> onClickComment;
  // The card's list position.
  std::function<void(int)> onClickEditOrderSelect;
  std::function<void(int)> onClickMoveUp;
  std::function<void(int)> onClickMoveDown;
  // The page key.
  std::function<void(int)> onClickBlockReason;
  std::function<void()> onClickBlockRequest;
  // Asked for the list position the card shows; without it the card offers both moves.
  std::function<ListEdges(int)> getListEdges;

  // The record shown: shared with the list's row when the card was filled from one.
  std::shared_ptr<WorldCategoryDetailStructure> CategoryDetailData;
  std::optional<HomeModuleWorldDetailStructure> HomeModuleDetailData;
  int world_list_detail_key = 0;
  std::string WriterName;
  std::string img_url;
  bool isLike = false;
  bool isEditMode = false;
  int editSelectIndex = -1;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // A row of a home-module record fills without rank; a row of a page-list record with its selection; any other
  // row is logged.
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  // A submitted page, with the approval button by allow_yn.
  void SetData(const WorldDetailStructure& data);
  // A page of a category's list, with likes, comments and order editing.
  void SetData(const WorldCategoryDetailStructure& data);
  void SetData(std::shared_ptr<WorldCategoryDetailStructure> data);
  // A home strip's page; rank 0.. shows only that badge, any other rank none.
  void SetData(const HomeModuleWorldDetailStructure& data, int rank);
  // The like mark and the count (a negative count shows as 0).
  void SetLike(bool isLike, int likeCount);
  void SetCommentCount(int count);
  void SetActiveManageInfo(bool isActive);
  void SetActiveConfirm(bool isActive);
  // After the owner's decision: the approval button stops and shows "Apply" or "Reject".
  void SetDecide(bool isAccept);
  void ReturnCell() override;
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  // The card's text: the MBTI, the introduction and the content as the page has them.
  static std::string DescriptionOf(const HomeModuleWorldDetailStructure& data);
  static std::string DescriptionOf(const std::string& intro, const std::string& mbti, const std::string& content);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_World_Detail_Info* BuildUnder(platform::GameObject* parent,
                                                       std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // What every fill form shows, read from its record.
  struct Shown {
    int key = 0;
    std::string writer;
    std::string imgUrl;
    int placeholderKind = 0;
    bool fitToTexture = false;
    std::string title;
    std::string bodyType;
    std::string text;
    int blockType = 0;
  };
  void ShowCommon(const Shown& page);
  void ShowPicture(int placeholderKind, bool fitToTexture);
  void ShowAgeHeight(const std::string& bodyType);
  void ShowRank(int rank);
  void LoadImage();
  void ShowOrderControls();

  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
