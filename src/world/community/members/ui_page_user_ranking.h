#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/world_home_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace platform {
class RawImage;
class Text;
struct Texture;
}  // namespace platform

class ImageAspectRatioFitter;

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Memberlist;
class UI_ContentsUnit_UserProfile_Horizontal;

// A world's weekly member ranks: a podium for the first places, the rest 30 a page after one fixed leading cell,
// and a signed-in member's own rank pinned below the list. Ranks are positions in the reply's order.
class UI_Page_UserRanking : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_UserRanking";
  static constexpr int32_t kPageSize = 30;
  static constexpr int kPodiumPlaces = 3;
  // The rows before the members: the fixed leading cell.
  static constexpr int TOP_DUMMY_COUNT = 1;
  static constexpr float kMyRankInset = 95;

  struct TopRank {
    platform::Text* txtPoint = nullptr;
    UI_ContentsUnit_UserProfile_Horizontal* unitProfile = nullptr;
  };

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  ScrollTopChecker* topChecker = nullptr;
  std::vector<TopRank> topRanks;
  UI_ContentsUnit_Memberlist* unitMyRank = nullptr;
  platform::GameObject* objLeading = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* txtEmpty = nullptr;
  platform::Text* txtGuide = nullptr;
  platform::RawImage* imgBg = nullptr;
  ImageAspectRatioFitter* fitterBg = nullptr;

  int32_t world_key = 0;
  Pager pager{{.pageSize = kPageSize}};

  // Set by the state.
  std::function<void()> onClickBack;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(int32_t world_key, std::vector<WorldMemberRankStructure> entries,
               std::shared_ptr<platform::Texture> background);
  // The own rank: shown only for a member of the world.
  void SetMyData(const std::optional<WorldMemberRankStructure>& entry);
  void CompleteReload();
  void ScrollToTop() override;
  void OnReachEndOfScroll();
  void OnAddUnit(platform::GameObject& row);
  void OnClickUnit(UI_ContentsUnit_Memberlist& row);

  // The members the list rows show after the leading cell, in row order, with their ranks.
  std::vector<WorldMemberRankStructure> ListEntries() const;
  bool IsMyRankShown() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  bool OnRefresh();
};

}  // namespace UI
