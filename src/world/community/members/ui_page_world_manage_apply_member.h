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
#include "world/community/members/apply_member_page.h"

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Apply_Member;

// The join applications of a world in two tabs: those still waiting and those decided, 20 a page each. The end
// of a list asks for its next page until an empty one comes; one further page is out at a time for both lists.
// A decision takes the row off the waiting list, tells the screens below and refetches the decided list the next
// time its tab is chosen.
class UI_Page_World_Manage_ApplyMember : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Manage_ApplyMember";
  static constexpr int32_t kPageSize = ApplyMemberPage::kPageSize;
  static constexpr int kProgressTab = 0;
  static constexpr int kCompleteTab = 1;
  static constexpr float kScrollToTopSpeed = 100;

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  InfinityScrollView* scrollProgress = nullptr;
  InfinityScrollView* scrollComplete = nullptr;
  platform::GameObject* objEmptyProgress = nullptr;
  platform::Text* txtEmptyProgress = nullptr;
  platform::GameObject* objEmptyComplete = nullptr;
  platform::Text* txtEmptyComplete = nullptr;

  int32_t worldKey = 0;
  int32_t world_type_for_GA = 0;
  std::string worldTitle;
  // After a short first page only an empty one ends a list; one further page is out at a time for both.
  Pager progressPager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};
  Pager completePager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};
  bool shouldRefreshComplete = false;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(int32_t worldKey, const std::string& worldTitle, int32_t world_type_for_GA);
  void SetProgressData(const std::vector<WorldMemberProgressStructure>& datas);
  void SetCompleteData(const std::vector<WorldMemberProgressStructure>& datas);
  // The waiting list shown, the decided one hidden.
  void Show1stTab();
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  void OnReachEndOfProgressScroll();
  void OnReachEndOfCompleteScroll();
  void OnClickUnitAction(bool isAccept, UI_ContentsUnit_Apply_Member& row);
  void OnAddUnit(platform::GameObject& cell);
  void ScrollToTop() override;

  // The rows each list holds.
  int ProgressCount() const;
  int CompleteCount() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  bool IsCommunicating() const { return progressPager.IsCommunicating() || completePager.IsCommunicating(); }
  void AskNextPage(bool isProgress);
  platform::Routine NextPage(bool isProgress, Pager::Ticket ticket);
  platform::Routine RefetchComplete();
  platform::Routine Submit(int32_t worldUserKey, bool isAccept);
  void OnDecided(int32_t worldUserKey, bool isAccept);
  void ShowDecisionRefusal(int err);

  // One decision out at a time: a second tap would decide an application already decided.
  TapLatch decisionLatch_;
};

}  // namespace UI
