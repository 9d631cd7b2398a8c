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
#include "net/messages/world_manage_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Apply_World;

// The owner's review of the pages members submitted: the waiting ones and the decided ones, 20 a page, one tab
// each. A decision moves its row from the waiting list to the top of the decided one; nothing is asked again.
class UI_Page_World_Manage_ApplyDetail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Manage_ApplyDetail";
  static constexpr int32_t kPageSize = 20;
  static constexpr int kTabProgress = 0;
  static constexpr int kTabComplete = 1;
  // Pages of the character category open the character viewer.
  static constexpr int32_t kCharacterCatalogKey = 2;

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  InfinityScrollView* scrollProgress = nullptr;
  InfinityScrollView* scrollComplete = nullptr;
  platform::GameObject* objEmptyProgress = nullptr;
  platform::GameObject* objEmptyComplete = nullptr;
  platform::Text* txtEmptyProgress = nullptr;
  platform::Text* txtEmptyComplete = nullptr;

  int32_t worldKey = 0;
  std::string worldTitle;
  int32_t world_type_for_ga = 0;
  // After a short first page only an empty one ends a list; one further page is out at a time for both.
  Pager progressPager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};
  Pager completePager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};

  // Set by the state.
  std::function<void()> onClickBack;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(int32_t worldKey, const std::string& worldTitle, int32_t world_type_for_ga);
  void SetProgressData(const std::vector<WorldDetailStructure>& records);
  void SetCompleteData(std::vector<WorldDetailStructure> records);
  void Show1stTab();
  // A decision on a waiting page: its row moves to the top of the decided list. An unknown key changes nothing.
  void SetUnitResult(int32_t key, bool isAccept);
  void OnClickTab(int index, int previous, std::function<void()> onFinish);
  void OnReachEndOfProgressScroll();
  void OnReachEndOfCompleteScroll();
  void OnAddUnit(platform::GameObject& row);
  void OnClickUnitConfirm(UI_ContentsUnit_Apply_World& row);
  void OnClickUnitSeeMore(UI_ContentsUnit_Apply_World& row);
  void ScrollToTop() override {}

  // The records each list shows, in row order.
  std::vector<WorldDetailStructure> ProgressRecords() const;
  std::vector<WorldDetailStructure> CompleteRecords() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  TapLatch approveLatch_;
  bool IsCommunicating() const { return progressPager.IsCommunicating() || completePager.IsCommunicating(); }
  platform::Routine NextProgressPage(Pager::Ticket ticket);
  platform::Routine NextCompletePage(Pager::Ticket ticket);
  platform::Routine Approve(int32_t key);
};

}  // namespace UI
