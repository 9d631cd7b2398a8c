#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_page_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace platform {
class Button;
class RawImage;
class Text;
struct Texture;
}  // namespace platform

class WorldCategoryDetailStateParam;

namespace UI {

class InfinityScrollView;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;
class UI_Contents_Modal_Menu;

// The pages of one category of a world, 30 a page, under three sort tabs (created, recent, liked). Ahead of the
// records sit a blank row for the fixed head and, with native ads, one for the ad banner. A card opens its page,
// likes it (the server's answer is shown) or opens its comments; the owner adds pages and puts them in a new order
// (created sort only), saved as one compact order text. Others are offered to join before adding.
class UI_Page_World_Category_Detail_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Category_Detail_List";
  static constexpr float TOP_BUTTON_POS_WITH_ADD = 80;
  static constexpr float TOP_BUTTON_POS_WITHOUT_ADD = 35;
  static constexpr float BOTTOM_BUTTON_HEIGHT = 60;
  static constexpr float BOTTOM_BUTTON_TEXT_GAP = 0;
  static constexpr int32_t kPageSize = 30;

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  platform::RawImage* imgWorldBg = nullptr;
  platform::GameObject* rtfScrollView = nullptr;
  InfinityScrollView* scrollView = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;
  platform::Button* btnAdd = nullptr;
  platform::Text* textAddBtn = nullptr;
  platform::Button* btnRequest = nullptr;
  platform::Text* textRequestBtn = nullptr;
  platform::Button* btnTop = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;
  platform::GameObject* objAdBanner = nullptr;

  // From the load.
  int32_t categoryKey = -1;
  int32_t worldKey = -1;
  int32_t worldListKey = -1;
  std::string contentName;
  eWorldRole worldRole = eWorldRole::Not_Joined;
  bool isOriginalWorld = false;
  bool isPersonal = false;
  std::string worldTitle;
  bool isOwner = false;
  bool isAutoAdd = false;

  // The list.
  eListSortType sortType = eListSortType::Create;
  // After a short first page only an empty one ends the list.
  Pager pager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};
  int32_t totalDataLength = 0;
  bool isModifyOrderMode = false;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // The first fill after a load: the world's values, the buttons by role and the rows.
  void SetData(const std::vector<WorldCategoryDetailStructure>& datas, const WorldCategoryDetailStateParam& param,
               bool isAutoAdd);
  // A refill after a tab change.
  void SetData(const std::vector<WorldCategoryDetailStructure>& datas);
  void ChangeCommentCount(int32_t worldListDetailKey, int32_t changedCount);
  void ChangeLike(int32_t worldListDetailKey, bool isLike, int32_t likeCount);
  // A join made here or told by a message: the role becomes Creator.
  void SetRole(eWorldRole role);

  void ShowAddDetail();
  void ActiveEditMode();
  void OnClickEditOrderMode(bool active);
  void DeactiveEditMode() { OnClickEditOrderMode(false); }
  void OnClickEditOrderSelect(int index);
  void OnClickMoveUp(int index);
  void OnClickMoveDown(int index);

  void OnAddScrollUnit(platform::GameObject& obj);
  void OnClickUnitSeeMore(UI_ContentsUnit_World_Detail_Info* unit);
  void OnClickUnitLike(UI_ContentsUnit_World_Detail_Info* unit, bool isLike);
  void OnClickUnitComment(UI_ContentsUnit_World_Detail_Info* unit);
  void OnReachEndOfScroll();
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  void OnClickModalMenu(int index);
  void OnClickRequest();
  void ScrollToTop() override;

  // The records in list order (blank rows skipped).
  std::vector<WorldCategoryDetailStructure> Records() const;
  // The order text of the records: a compact JSON array of {world_list_detail_key, sort}, sort counting from 1.
  static std::string SortUpdateJson(const std::vector<WorldCategoryDetailStructure>& records);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(Pager::Ticket ticket);
  platform::Routine ChangeSort(eListSortType sort);
  platform::Routine Like(int32_t worldListDetailKey);
  platform::Routine SaveOrder(std::string order);
  // The leading blank rows (the tab bar's, and the ad banner's while native ads show) and one row per record.
  void FillRows(const std::vector<WorldCategoryDetailStructure>& datas);
  std::vector<CellRow> LeadingRows();
  std::vector<CellRow> RecordRows(const std::vector<WorldCategoryDetailStructure>& datas) const;
  // The fields the list sets on every record it takes.
  void Decorate(WorldCategoryDetailStructure& record) const;
  void ShowBottomButtons();
  bool AnyBottomButton() const;
  void SetBottomInset(float inset);
  void ShowNormalTopBar();
  void ForEachRecord(int32_t key, const std::function<void(WorldCategoryDetailStructure&)>& change);
  // The cards that exist at the moment and show that page; the others show the record when filled again.
  void ForEachShownCard(
      int32_t key,
      const std::function<void(UI_ContentsUnit_World_Detail_Info&, const WorldCategoryDetailStructure&)>& show);
  UI_ContentsUnit_World_Detail_Info::ListEdges EdgesOf(int index) const;
  bool SignedInOrAsked();
  void EnterOrderMode();
  void LeaveOrderMode();
  void MoveRecord(int index, int step);
  void RedrawRecords();
  void ScrollTowards(int index);

  // The sort the shown rows were asked in; a failed tab change goes back to it.
  eListSortType shownSort_ = eListSortType::Create;
  // The list position of the selected card in order mode; -1 none.
  int selectIndex_ = -1;
  platform::RoutineHandle nextPageRoutine_;
  platform::RoutineHandle tabRoutine_;
  TapLatch likeLatch_;
  platform::RoutineHandle saveRoutine_;
};

}  // namespace UI
