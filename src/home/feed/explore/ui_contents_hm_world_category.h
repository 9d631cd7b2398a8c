#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "platform/scene/widgets.h"

namespace platform {
class RectTransform;
}

namespace UI {

class UI_ContentsUnit_World_Detail_Info;

// A home module of a fixed set of world-building page cards under a title and a sort text, optionally ranked;
// a card's see-more opens the page's category detail.
class UI_Contents_HM_World_Category : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_World_Category";
  static constexpr int kCardCount = 4;
  // The title box leaves room for the rank badges when ranks show.
  static constexpr float kTitleWidthRanked = 238.43f;
  static constexpr float kTitleWidth = 336;

  platform::Text* textTitle = nullptr;
  platform::RectTransform* rtfTextTitle = nullptr;
  platform::Text* textSortType = nullptr;
  std::vector<UI_ContentsUnit_World_Detail_Info*> detailInfos;

  void Initialize(IGame* iGame) override;
  void SetTitle(const std::string& title, const std::string& desc);
  void SetData(const std::vector<HomeModuleWorldDetailStructure>& datas, bool isShowRank);
  // Only the first shown card of the page hears the change.
  void RefreshCategory_Like(int world_list_detail_key, bool isLike, int likeCount);
  void RefreshCategory_CommentCount(int world_list_detail_key, int changedCount);
  void OnClickUnitSeeMore(UI_ContentsUnit_World_Detail_Info* card);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  UI_ContentsUnit_World_Detail_Info* FirstShownCard(int world_list_detail_key) const;
};

}  // namespace UI
